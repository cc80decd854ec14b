/*
 * Builds the main frame's title from the product title and the status line's pixel read-out from a
 * colour and a gamma.
 */
#include "app/frame/main_frame_texts.h"

#include "platform/c_format.h"
#include "resources/version_text.h"

#include <cmath>

wxString MainFrameTitle(const wxString* child_title)
{
    const wxString title = GetProductTitle();
    return child_title ? *child_title + " - " + title : title;
}

wxString PixelColorText(const wxColour& colour, double gamma)
{
    // The exponent is 1 / gamma; with gamma 2, a channel of 128 gives (128 / 255) ^ 0.5, about
    // 0.71.
    const double k = 1.0 / gamma;
    const auto linear = [k](unsigned char c) { return std::pow(c / 255.0, k); };
    return FormatC("%d, %d, %d (%.2f, %.2f, %.2f)", colour.Red(), colour.Green(), colour.Blue(), linear(colour.Red()),
                   linear(colour.Green()), linear(colour.Blue()));
}
