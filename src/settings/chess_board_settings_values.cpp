/*
 * Initial chart settings: an unrotated 2400 x 1800 pixel chart of 2 x 2 cells, antialiased, with
 * grey levels 0 and 255.
 */
#include "settings/chess_board_settings_values.h"

double CChessBoardSettingsValues::angle = 0.0;
int32_t CChessBoardSettingsValues::W = 2400;
int32_t CChessBoardSettingsValues::H = 1800;
int32_t CChessBoardSettingsValues::cW = 2;
int32_t CChessBoardSettingsValues::cH = 2;
bool CChessBoardSettingsValues::antial = true;
int32_t CChessBoardSettingsValues::dark = 0;
int32_t CChessBoardSettingsValues::hili = 255;
