/*
 * Converts settings values to and from text stored through SettingsFile. Every read takes the
 * stored text, trims its blanks and parses it whole with std::from_chars, which does not depend on
 * the locale; the typed readers then check the number, and Assign copies it into the caller's
 * variable only on success. Writes format integers in decimal and floating values with six
 * significant digits. The path-only forms wrap the file forms, opening a SettingsFile for each
 * call, and their writes flush it at once.
 */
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

// Lets ReadRegInt pass its int straight to ReadRegLong's int32_t.
static_assert(std::is_same_v<int, int32_t>, "int settings are stored as 32-bit integers");

// The stored text without the blanks around it, or nothing when none is stored.
std::optional<std::string> ReadText(const SettingsFile& file, const wxString& path)
{
    wxString text;
    if (!file.Read(path, text))
        return std::nullopt;
    // " 12 " becomes "12": Trim(true) cuts the right end, Trim(false) the left.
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
    // Leftover text or a value out of range fails: "12x", "1.5" for an integer, "+1" and an empty
    // text are all refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::optional<double> ReadFiniteDouble(const SettingsFile& file, const wxString& path)
{
    const std::optional<double> number = ParseNumber<double>(ReadText(file, path));
    // from_chars accepts "inf" and "nan"; both are refused here.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

bool FitsFloat(double number)
{
    const double magnitude = std::fabs(number);
    // Zero passes; 1e-40, below FLT_MIN, and 1e39, above FLT_MAX, fail.
    return magnitude <= FLT_MAX && (magnitude == 0 || magnitude >= FLT_MIN);
}

// "%g" as the C library writes it in the C locale: six significant digits.
wxString GText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    // to_chars writes no terminating zero, so the length comes from result.ptr; 1234567 gives
    // "1.23457e+06" and 0.1 gives "0.1".
    return wxString::FromAscii(text, result.ptr - text);
}

template <typename T>
bool Assign(const std::optional<T>& read, T& value)
{
    if (read)
        value = *read;
    return read.has_value();
}

// A write of one value through a file of its own, on disk when it returns.
template <typename T>
bool WriteOne(bool (*write)(SettingsFile&, const wxString&, T), const wxString& path, T value)
{
    SettingsFile file;
    // A failed write skips the flush and returns false.
    return write(file, path, value) && file.Flush();
}

template <typename T>
bool ReadOne(bool (*read)(const SettingsFile&, const wxString&, T&), const wxString& path, T& value)
{
    // A fresh SettingsFile is opened for each single read.
    return read(SettingsFile(), path, value);
}

} // namespace

bool WriteRegLong(SettingsFile& file, const wxString& path, int32_t value)
{
    return file.Write(path, wxString::Format("%d", value));
}

bool WriteRegBool(SettingsFile& file, const wxString& path, bool value)
{
    return WriteRegLong(file, path, value ? 1 : 0);
}

bool WriteRegDouble(SettingsFile& file, const wxString& path, double value)
{
    return file.Write(path, GText(value));
}

bool WriteRegFloat(SettingsFile& file, const wxString& path, float value)
{
    // Widened to double, so a float is written with the same six digits.
    return WriteRegDouble(file, path, value);
}

bool ReadRegInt(const SettingsFile& file, const wxString& path, int& value)
{
    return ReadRegLong(file, path, value);
}

bool ReadRegLong(const SettingsFile& file, const wxString& path, int32_t& value)
{
    return Assign(ParseNumber<int32_t>(ReadText(file, path)), value);
}

bool ReadRegBool(const SettingsFile& file, const wxString& path, bool& value)
{
    const std::optional<int32_t> number = ParseNumber<int32_t>(ReadText(file, path));
    // "2" reads as true; the text "true" is unreadable.
    return Assign(number ? std::optional<bool>(*number != 0) : std::nullopt, value);
}

bool ReadRegDouble(const SettingsFile& file, const wxString& path, double& value)
{
    return Assign(ReadFiniteDouble(file, path), value);
}

bool ReadRegFloat(const SettingsFile& file, const wxString& path, float& value)
{
    const std::optional<double> number = ReadFiniteDouble(file, path);
    // The narrowing cast may round to the nearest float.
    return Assign(number && FitsFloat(*number) ? std::optional<float>(static_cast<float>(*number)) : std::nullopt,
                  value);
}

// The explicit type chooses which WriteRegLong overload becomes the function pointer.
bool WriteRegLong(const wxString& path, int32_t value) { return WriteOne<int32_t>(WriteRegLong, path, value); }
bool WriteRegBool(const wxString& path, bool value) { return WriteOne<bool>(WriteRegBool, path, value); }
bool WriteRegDouble(const wxString& path, double value) { return WriteOne<double>(WriteRegDouble, path, value); }
bool WriteRegFloat(const wxString& path, float value) { return WriteOne<float>(WriteRegFloat, path, value); }

bool ReadRegInt(const wxString& path, int& value) { return ReadOne<int>(ReadRegInt, path, value); }
bool ReadRegLong(const wxString& path, int32_t& value) { return ReadOne<int32_t>(ReadRegLong, path, value); }
bool ReadRegBool(const wxString& path, bool& value) { return ReadOne<bool>(ReadRegBool, path, value); }
bool ReadRegDouble(const wxString& path, double& value) { return ReadOne<double>(ReadRegDouble, path, value); }
bool ReadRegFloat(const wxString& path, float& value) { return ReadOne<float>(ReadRegFloat, path, value); }
