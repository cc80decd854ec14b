#pragma once

class wxImage;

// Fills the whole RGB image with a grey chessboard turned by CChessBoardSettingsValues::angle
// degrees about the image centre, its cell borders antialiased when
// CChessBoardSettingsValues::antial is set. A pixel's colour follows from the parity of the
// cells its point lies in, counted from the image's top-left corner moved back by the image's
// width and height: a 2 x 2 chart has its top-left cell dark.
// Rows are rendered in parallel. False, with the image untouched, when a cell size is 0.
bool RenderChessBoard(wxImage& image, unsigned char dark, unsigned char light, unsigned cell_height,
                      unsigned cell_width);
