#pragma once

#include <wx/iconbndl.h>
#include <wx/image.h>

// The program's icon at 16, 24, 32, 48, 64 and 256 pixels: a slanted dark-to-light edge on a
// rounded tile with a falling MTF curve across it, drawn at each size so that every one is sharp.
wxIconBundle ApplicationIcons();

// The same drawing on a tile of any size (the About box's is 57 x 64), transparent around
// the tile's rounded corners.
wxImage ApplicationPicture(const wxSize& size);
