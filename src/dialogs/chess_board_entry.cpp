#include "dialogs/chess_board_entry.h"

#include "dialogs/number_entry.h"
#include "platform/c_format.h"

namespace
{

// The field's whole number when it lies from 0 to 2^32 - 1, the range of its validator.
std::optional<uint32_t> ParseUnsigned(const wxString& text)
{
    const std::optional<long long> value = ParseWholeNumber(text);
    if (!value || *value < 0 || *value > UINT32_MAX)
        return std::nullopt;
    return static_cast<uint32_t>(*value);
}

// A field that holds no number keeps the setting; the setting keeps the field's bits.
std::optional<uint32_t> ReadUnsigned(const wxString& text, int32_t& setting)
{
    const std::optional<uint32_t> value = ParseUnsigned(text);
    if (value)
        setting = static_cast<int32_t>(*value);
    return value;
}

} // namespace

std::optional<ChessBoardEntryError> ReadChessBoardTexts(const ChessBoardTexts& texts, ChessBoardNumbers& numbers)
{
    const std::optional<uint32_t> width = ReadUnsigned(texts.width, numbers.W);
    const std::optional<uint32_t> height = ReadUnsigned(texts.height, numbers.H);
    const std::optional<uint32_t> across = ReadUnsigned(texts.cells_across, numbers.cW);
    const std::optional<uint32_t> down = ReadUnsigned(texts.cells_down, numbers.cH);
    const std::optional<uint32_t> shadow = ReadUnsigned(texts.shadow, numbers.dark);
    const std::optional<uint32_t> hilight = ReadUnsigned(texts.hilight, numbers.hili);

    ChessBoardEntryError zero{{}, "The parameter cannot be zero"};
    const std::pair<const std::optional<uint32_t>*, ChessBoardField> counts[] = {
        {&width, ChessBoardField::Width},
        {&height, ChessBoardField::Height},
        {&across, ChessBoardField::CellsAcross},
        {&down, ChessBoardField::CellsDown},
    };
    for (const auto& [value, field] : counts)
        if (!*value || **value == 0)
            zero.fields.push_back(field);
    if (!zero.fields.empty())
        return zero;

    // A cell must be at least one pixel wide and high.
    ChessBoardEntryError cells{{}, "There cannot be more cells than pixels"};
    if (*across > *width)
        cells.fields.push_back(ChessBoardField::CellsAcross);
    if (*down > *height)
        cells.fields.push_back(ChessBoardField::CellsDown);
    if (!cells.fields.empty())
        return cells;

    if (*width > kMaxChartSide || *height > kMaxChartSide ||
        static_cast<uint64_t>(*width) * *height > kMaxChartPixels)
        return ChessBoardEntryError{{ChessBoardField::Width, ChessBoardField::Height},
                                    FormatC("The chart can have at most %u pixels a side and %llu megapixels",
                                            kMaxChartSide,
                                            static_cast<unsigned long long>(kMaxChartPixels / 1000000))};

    // Any whole number is taken (its low byte is the grey level); an empty field asks for a level.
    if (!shadow)
        return ChessBoardEntryError{{ChessBoardField::Shadow}, WholeRangeMessage(0, 255)};
    if (!hilight)
        return ChessBoardEntryError{{ChessBoardField::Hilight}, WholeRangeMessage(0, 255)};

    if (!ParseRealNumber(texts.angle, numbers.angle) || !InRange(numbers.angle, 0.0, kMaxChartAngle))
        return ChessBoardEntryError{{ChessBoardField::Angle}, RealRangeMessage(0.0, kMaxChartAngle)};
    return std::nullopt;
}
