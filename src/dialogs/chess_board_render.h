#pragma once

class wxImage;

// Fills the whole RGB image with a grey chessboard turned by CChessBoardSettings::angle
// degrees about the image centre, its cell borders antialiased when
// CChessBoardSettings::antial is set. The top-left cell of an unturned chart is dark.
// Rows are rendered in parallel. False, with the image untouched, when a cell size is 0.
bool RenderChessBoard(wxImage& image, unsigned char dark, unsigned char light, unsigned cell_height,
                      unsigned cell_width);
