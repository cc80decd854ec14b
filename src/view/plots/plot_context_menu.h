#pragma once

#include <memory>

class wxMenu;

// The context menu of a plot pane of that kind (CPlotBar::Kind): "Show LSF" in the ESF and
// LSF pane only, the antialiasing and font size choices, the two plot image exports, then the
// best and worst MTF50 and the mean data. The main frame handles its commands and sets its
// checks, so it is shown on the frame.
std::unique_ptr<wxMenu> CreatePlotContextMenu(int kind);
