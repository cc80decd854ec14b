#pragma once

#include "settings/chess_board_settings_values.h"

// The chessboard test-chart generator with its settings.
class CChessBoardSettings : public CChessBoardSettingsValues
{
};
