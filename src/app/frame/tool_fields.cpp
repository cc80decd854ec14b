/*
 * Parses and formats the toolbar gamma and frame fields, builds the messages that refuse bad
 * input, stores an accepted gamma in the calculation settings, and maps selector items to colour
 * channels.
 */
#include "app/frame/tool_fields.h"

#include "dialogs/number_entry.h"
#include "engine/color_convert.h"
#include "platform/c_format.h"
#include "resources/command_ids.h"
#include "settings/calculations_settings_values.h"

using Settings = CCalculationsSettingsValues;

std::optional<double> ReadGamma(const wxString& text)
{
    double gamma = 0;
    // A failed parse and an out-of-range value both give nothing, so the caller shows
    // GammaRejectedText either way.
    if (!ParseRealNumber(text, gamma) || !InRange(gamma, Settings::kMinGamma, Settings::kMaxGamma))
        return std::nullopt;
    return gamma;
}

wxString GammaRejectedText(const wxString& text)
{
    return wxString::Format("Value \"%s\" is not valid. Please enter a number between %s and %s.", text,
                            wxString(FormatC("%g", Settings::kMinGamma)), wxString(FormatC("%g", Settings::kMaxGamma)));
}

void StoreGamma(double gamma)
{
    Settings::DefaultGamma = gamma;
    // The texts are rebuilt after the gamma changes so that they include the new value.
    Settings::UpdateSettingsTexts();
}

wxString GammaFieldText(double gamma)
{
    return FormatC("%.3g", gamma);
}

std::optional<int64_t> ReadFrameIndex(const wxString& text, int32_t frame_count)
{
    const std::optional<long long> index = ParseWholeNumber(text);
    // With frame_count 10, only 0 to 9 pass; a frame_count of 0 or less rejects every index.
    if (!index || *index < 0 || *index >= frame_count)
        return std::nullopt;
    return *index;
}

wxString FrameRejectedText(const wxString& text, int32_t frame_count)
{
    return wxString::Format("Value \"%s\" is not valid. Please enter a number between 0 and %d", text, frame_count - 1);
}

double FrameProgress(int64_t index, int32_t frame_count)
{
    // Index 5 of 20 frames gives 0.25.
    return static_cast<double>(index) / frame_count;
}

bool IsToolFieldEnabled(int id, bool has_image_document, double progress)
{
    if (!has_image_document)
        return false;
    // A negative progress disables only the frame field; the gamma field needs just an image
    // document.
    return id != ID_FRAME_FIELD || progress >= 0;
}

const icolor_convert* ChannelOfSelection(int selection)
{
    switch (selection)
    {
    case 0: return &g_icolor_r;
    case 1: return &g_icolor_g;
    case 2: return &g_icolor_b;
    case 3: return &g_icolor_y;
    // Any index outside 0 to 3, such as -1 for no selection, gives null.
    default: return nullptr;
    }
}
