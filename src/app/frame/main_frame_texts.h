#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// The main window's title: "Veltrane 2.13 Platform", preceded by the active image view's
// child-frame title and " - " when there is one (child_title not null).
wxString MainFrameTitle(const wxString* child_title);

// The pixel read-out of the status line: "r, g, b (r', g', b')" where c' = (c / 255) raised
// to 1 / gamma, each with two decimals.
wxString PixelColorText(const wxColour& colour, double gamma);
