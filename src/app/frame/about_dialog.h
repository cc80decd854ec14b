#pragma once

#include <wx/dialog.h>

// The About box: the product title beside its picture, the version text with a short
// description, the maker's notice and a link to the maker's web site, then the libraries the
// program is built on and OK. Default-constructed, built by Create, shown modally.
class CAboutDialog : public wxDialog
{
public:
    // Builds the dialog over parent; false, with nothing built, when the toolkit cannot make
    // the window.
    bool Create(wxWindow* parent);

    wxDECLARE_DYNAMIC_CLASS(CAboutDialog);
};

// The description, an empty line and the maker's notice, below the version text.
extern const char kAboutDescription[];
// "This software is based in part on:" and one indented line per library.
extern const char kAboutCredits[];
