// The main frame's help commands: the About box and the maker's web site.
#include "app/frame/main_frame.h"

#include "app/frame/about_dialog.h"
#include "app/frame/web_browser.h"
#include "table/maker_web_site.h"

void CMainFrame::OnAbout(wxCommandEvent&)
{
    CAboutDialog dialog;
    if (dialog.Create(this))
        dialog.ShowModal();
}

void CMainFrame::OnWebSite(wxCommandEvent&)
{
    OpenInWebBrowser(MakerWebSite());
}
