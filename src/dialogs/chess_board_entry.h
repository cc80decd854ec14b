#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

// What the chessboard dialog's fields hold when OK is pressed, and how they become settings.

enum class ChessBoardField
{
    Width,
    Height,
    CellsAcross,
    CellsDown,
    Shadow,
    Hilight,
    Angle
};

struct ChessBoardTexts
{
    wxString width;
    wxString height;
    wxString cells_across;
    wxString cells_down;
    wxString shadow;
    wxString hilight;
    wxString angle;
};

// The settings behind the fields.
struct ChessBoardNumbers
{
    int32_t W = 0;
    int32_t H = 0;
    int32_t cW = 0;
    int32_t cH = 0;
    int32_t dark = 0;
    int32_t hili = 0;
    double angle = 0.0;
};

// The fields to select (each gets the focus in turn, so the last keeps it) and the message of the
// "Error" box.
struct ChessBoardEntryError
{
    std::vector<ChessBoardField> fields;
    wxString message;
};

// The chart must fit in memory and in the image class's pixel count.
constexpr uint32_t kMaxChartSide = 65535;
constexpr uint64_t kMaxChartPixels = 500000000;
constexpr double kMaxChartAngle = 45.0;

// Reads the texts into numbers as OK does: the whole numbers (from 0 to 2^32 - 1) first, each
// only when its field holds one; then the checks, stopping at the first failure: sizes and
// cell counts that are 0 or no number, all such fields at once; more cells than pixels; a
// chart too large for memory; a grey level that is no number; the angle, stored as parsed
// before it is tested from 0 to 45 degrees. Nothing on success.
std::optional<ChessBoardEntryError> ReadChessBoardTexts(const ChessBoardTexts& texts, ChessBoardNumbers& numbers);
