/*
 * Formats a figure with FormatC, or returns no_value for NaN and infinities.
 */
#include "document/figure_text.h"

#include "platform/c_format.h"

#include <cmath>

const char kNoValueText[] = "N/A";

std::string FigureText(const char* format, double value, const char* no_value)
{
    if (!std::isfinite(value))
        return no_value;
    return FormatC(format, value);
}
