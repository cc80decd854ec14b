#pragma once

#include <wx/string.h>

// The file dialogs' filters of the system the program was made for ignore case; the toolkit's
// here match a pattern's letters exactly, so that a camera's "DSC_0001.JPG" would not show
// under "*.jpg". These turn the patterns into ones that match in any case.

// "*.jpg" becomes "*.[jJ][pP][gG]"; a pattern that already holds a bracket expression or an
// escape is left as it is.
wxString AnyCasePattern(const wxString& pattern);

// A toolkit wildcard ("name|*.a;*.b|name|*.c") with every pattern matching in any case. The
// names stay as given; a filter without a name is named by its patterns as given, since the
// toolkit would otherwise show the rewritten ones. Each filter's first pattern also stays as
// given, in front, because the toolkit takes from it the extension it adds to a proposed file
// name.
wxString AnyCaseWildcard(const wxString& wildcard);
