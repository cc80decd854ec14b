/*
 * Builds the About box as a vertical column of three rows separated by horizontal rules: picture
 * and title, version text with description and web link, credits with the OK button. Each row is a
 * horizontal sizer padded 10 pixels on every side and ended by a stretch spacer, so its last item
 * sits at the right edge. The dialog is sized to the column's minimum, centred, and OK gets the
 * default and the focus.
 */
#include "app/frame/about_dialog.h"

#include "app/frame/application_icon.h"
#include "resources/version_text.h"
#include "table/maker_web_site.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// Registers the class with the toolkit's RTTI, which lets the dialog be default-constructed before
// Create builds it.
wxIMPLEMENT_DYNAMIC_CLASS(CAboutDialog, wxDialog);

const char kAboutDescription[] = "an image quality testing application\n"
                                 "\n"
                                 "Copyright (c) the Veltrane developers";

const char kAboutCredits[] = "This software is based in part on:\n"
                             "  jpeglib, the work of the Independent JPEG Group\n"
                             "  libpng, by the PNG Reference Library authors\n"
                             "  libtiff, by Sam Leffler and Silicon Graphics, Inc.\n"
                             "  zlib, by Jean-loup Gailly and Mark Adler\n"
                             "  wxWidgets, by the wxWidgets team";

namespace
{

// Not square: ApplicationPicture draws its tile on the whole 57 x 64 area, so the picture comes
// out taller than wide.
const wxSize kPictureSize(57, 64);

// A row of the box: texts on the left; a stretch pushes the link or the button to the right.
wxBoxSizer* NewRow(wxSizer& column)
{
    // Expanded to the column's width, which is what gives the stretch spacers room to push the
    // last item right.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column.Add(row, 0, wxEXPAND | wxALL, 10);
    return row;
}

void AddRule(wxWindow& parent, wxSizer& column)
{
    // A full-width line with no border, so the rules touch the dialog's edges while the rows keep
    // their padding.
    column.Add(new wxStaticLine(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
               wxEXPAND | wxTOP, 0);
}

} // namespace

bool CAboutDialog::Create(wxWindow* parent)
{
    // The caption is the translated "About " followed by the product title; when the base Create
    // fails, nothing below runs.
    if (!wxDialog::Create(parent, wxID_ANY, wxGetTranslation("About ") + GetProductTitle(), wxDefaultPosition,
                          wxDefaultSize, wxDEFAULT_DIALOG_STYLE, wxDialogNameStr))
        return false;

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(18);

    wxBoxSizer* header = NewRow(*column);
    wxIcon picture;
    // The image goes to a bitmap and then an icon; when that conversion does not give a valid icon
    // the picture is left out and the row starts with the spacer and title.
    picture.CopyFromBitmap(wxBitmap(ApplicationPicture(kPictureSize)));
    if (picture.IsOk())
        header->Add(new wxStaticBitmap(this, wxID_ANY, picture));
    header->AddSpacer(10);
    auto* title = new wxStaticText(this, wxID_ANY, GetProductTitle());
    wxFont title_font = *wxNORMAL_FONT;
    // Two points above the normal font, then bold.
    title_font.SetPointSize(title_font.GetPointSize() + 2);
    title->SetFont(title_font.Bold());
    header->Add(title, 0, wxALL, 5);
    // The fixed 30 pixels keep at least that gap between the row's content and its right edge,
    // whatever the stretch spacer gets.
    header->AddSpacer(30);
    header->AddStretchSpacer(1);

    AddRule(*this, *column);
    wxBoxSizer* text_row = NewRow(*column);
    text_row->Add(new wxStaticText(this, wxID_ANY, GetVersionText() + "\n" + kAboutDescription));
    text_row->AddSpacer(30);
    text_row->AddStretchSpacer(1);
    // The site's text serves as both the link's label and its target.
    const wxString site = MakerWebSite();
    // Bottom alignment puts the link level with the last line of the text block beside it.
    text_row->Add(new wxHyperlinkCtrl(this, wxID_ANY, site, site), 0, wxALIGN_BOTTOM);

    AddRule(*this, *column);
    wxBoxSizer* credits_row = NewRow(*column);
    credits_row->Add(new wxStaticText(this, wxID_ANY, kAboutCredits));
    credits_row->AddSpacer(30);
    credits_row->AddStretchSpacer(1);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    credits_row->Add(ok, 0, wxALIGN_BOTTOM);
    // The column's last spacer takes any extra height when the dialog is made taller, so the rows
    // stay at the top.
    column->AddStretchSpacer(1);

    SetSizerAndFit(column);
    Centre(wxBOTH);
    // The link comes first and would take the focus, and Enter would open the web site: OK
    // is the default button and starts with the focus, so that Enter closes the box.
    ok->SetDefault();
    ok->SetFocus();
    return true;
}
