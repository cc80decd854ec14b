/*
 * Parses the settings fields' text after trimming blanks on both sides, and builds the range
 * messages shown when a value is refused.
 */
#include "dialogs/number_entry.h"

#include "platform/c_format.h"

std::optional<long long> ParseWholeNumber(const wxString& text)
{
    long long value = 0;
    // Base 10 only, so a leading zero is no octal prefix: "010" gives 10.
    if (!text.Strip(wxString::both).ToLongLong(&value, 10))
        return std::nullopt;
    return value;
}

bool ParseRealNumber(const wxString& text, double& value)
{
    return text.Strip(wxString::both).ToCDouble(&value);
}

bool InRange(double value, double lo, double hi) { return value >= lo && value <= hi; }

wxString WholeRangeMessage(long long lo, long long hi)
{
    return FormatC("Enter a number between %lld and %lld", lo, hi);
}

wxString RealRangeMessage(double lo, double hi) { return FormatC("Enter a number between %.2f and %.2f", lo, hi); }
