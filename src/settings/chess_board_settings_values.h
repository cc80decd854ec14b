#pragma once

#include <cstdint>

// The settings of the chessboard test-chart generator (stored under "CBSet"), the data of
// the dialog CChessBoardSettings.
class CChessBoardSettingsValues
{
public:
    static double angle; // chart rotation in degrees
    static int32_t W;    // chart width in pixels
    static int32_t H;    // chart height in pixels
    static int32_t cW;   // cells across
    static int32_t cH;   // cells down
    static bool antial;  // antialiased cell borders
    static int32_t dark; // grey level of the dark cells
    static int32_t hili; // grey level of the light cells
};
