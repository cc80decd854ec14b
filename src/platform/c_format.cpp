#include "platform/c_format.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace
{

// For "C" the C library hands out its built-in locale object, nothing to free.
locale_t CLocale()
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c_locale;
}

// Switches the calling thread to the C locale while it lives; other threads keep theirs.
class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

} // namespace

std::string FormatC(const char* format, ...)
{
    const CLocaleScope c_locale;
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (size > 0)
    {
        text.resize(static_cast<size_t>(size));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

std::string FormatFixedC(double value, int decimals)
{
    // to_chars writes as printf does in the C locale; a number too long for the buffer
    // takes the slow way.
    char buffer[128];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return FormatC("%.*f", decimals, value);
    return std::string(buffer, result.ptr);
}
