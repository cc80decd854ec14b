/*
 * Opens a page while a UsersEnvironment object spans the browser launch.
 */
#include "app/frame/web_browser.h"

#include "platform/users_environment.h"

#include <wx/utils.h>

void OpenInWebBrowser(const wxString& url)
{
    const UsersEnvironment users;
    wxLaunchDefaultBrowser(url);
}
