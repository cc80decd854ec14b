#pragma once

#include <wx/string.h>

// Opens the page in the user's web browser as the toolkit finds it, started with the user's
// environment rather than the program's own (see UsersEnvironment).
void OpenInWebBrowser(const wxString& url);
