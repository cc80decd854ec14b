/*
 * Starting values of the chart settings, the same ones OnDefault sets: a 2400 by 1800 chart of 2
 * by 2 cells.
 */
#include "dialogs/chess_board_settings.h"

double CChessBoardSettings::angle = 0.0;
int32_t CChessBoardSettings::W = 2400;
int32_t CChessBoardSettings::H = 1800;
int32_t CChessBoardSettings::cW = 2;
int32_t CChessBoardSettings::cH = 2;
bool CChessBoardSettings::antial = true;
int32_t CChessBoardSettings::dark = 0;
int32_t CChessBoardSettings::hili = 255;
