#pragma once

class wxClassInfo;
class wxDocManager;

// Registers the program's seven document templates with manager, which owns them, all
// showing their documents with view_class. A path gets the first template whose filter
// lists its extension (in lower case) or is "*.*": still images get "Image files", videos
// "Video files", anything else "All files"; the four single-format templates in between
// only lend their filters to the file dialogs.
void AddImageDocumentTemplates(wxDocManager& manager, wxClassInfo* view_class);
