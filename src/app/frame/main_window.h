#pragma once

class CMainFrame;
class wxDocManager;

// Builds the main frame over manager where the stored geometry puts it (maximised when it
// was, with that place to return to), lays it out, makes it g_main_frame and shows it.
CMainFrame* OpenMainWindow(wxDocManager& manager);
