#include "app/settings_values_io.h"

#include "platform/settings_file.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

namespace
{

static_assert(std::is_same_v<int, int32_t>, "int settings are stored as 32-bit integers");

bool WriteText(const wxString& path, const wxString& text)
{
    return SettingsFile().Write(path, text);
}

// The stored text without the blanks around it, or nothing when none is stored.
std::optional<std::string> ReadText(const wxString& path)
{
    wxString text;
    if (!SettingsFile().Read(path, text))
        return std::nullopt;
    return text.Trim(true).Trim(false).utf8_string();
}

// The whole text as one number, whatever the user's locale.
template <typename Number>
std::optional<Number> ParseNumber(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    Number number{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::optional<double> ReadFiniteDouble(const wxString& path)
{
    const std::optional<double> number = ParseNumber<double>(ReadText(path));
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

bool FitsFloat(double number)
{
    const double magnitude = std::fabs(number);
    return magnitude <= FLT_MAX && (magnitude == 0 || magnitude >= FLT_MIN);
}

// "%g" as the C library writes it in the C locale: six significant digits.
wxString GText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return wxString::FromAscii(text, result.ptr - text);
}

template <typename T>
bool Assign(const std::optional<T>& read, T& value)
{
    if (read)
        value = *read;
    return read.has_value();
}

} // namespace

bool WriteRegLong(const wxString& path, int32_t value)
{
    return WriteText(path, wxString::Format("%d", value));
}

bool WriteRegBool(const wxString& path, bool value)
{
    return WriteRegLong(path, value ? 1 : 0);
}

bool WriteRegDouble(const wxString& path, double value)
{
    return WriteText(path, GText(value));
}

bool WriteRegFloat(const wxString& path, float value)
{
    return WriteRegDouble(path, value);
}

bool ReadRegInt(const wxString& path, int& value)
{
    return ReadRegLong(path, value);
}

bool ReadRegLong(const wxString& path, int32_t& value)
{
    return Assign(ParseNumber<int32_t>(ReadText(path)), value);
}

bool ReadRegBool(const wxString& path, bool& value)
{
    const std::optional<int32_t> number = ParseNumber<int32_t>(ReadText(path));
    return Assign(number ? std::optional<bool>(*number != 0) : std::nullopt, value);
}

bool ReadRegDouble(const wxString& path, double& value)
{
    return Assign(ReadFiniteDouble(path), value);
}

bool ReadRegFloat(const wxString& path, float& value)
{
    const std::optional<double> number = ReadFiniteDouble(path);
    return Assign(number && FitsFloat(*number) ? std::optional<float>(static_cast<float>(*number)) : std::nullopt,
                  value);
}
