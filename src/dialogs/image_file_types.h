#pragma once

#include <wx/string.h>

// The image files a picture is saved as: chessboard charts and plot images.

// The save dialog's filters: PNG, JPEG, BMP, TIFF and all files.
extern const char* const kImageFileWildcard;

// The path to save a picture under: the chosen path, with the chosen filter's extension
// added when the name has no image extension of its own (a chart's default name ends in
// "deg)"), since the picture's type follows the extension. "All files" adds ".png".
wxString ImageSavePath(const wxString& chosen, int filter_index);
