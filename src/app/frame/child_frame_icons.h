#pragma once

#include <wx/icon.h>

// The 16 x 16 icons on the tabs of the child frames: a framed landscape for still images and
// a film strip with a play mark for videos.
wxIcon ImageChildIcon();
wxIcon VideoChildIcon();
