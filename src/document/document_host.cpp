/*
 * Keeps the process-wide document host, starting with a silent one that ignores display calls and
 * answers each message box as its default button would.
 */
#include "document/document_host.h"

#include <wx/defs.h>

namespace
{

// Shows nothing; a message box is answered by its default button.
class CSilentHost final : public IDocumentHost
{
public:
    void ShowProgress(float, const wxString&) override {}
    void BeginBusyCursor() override {}
    void EndBusyCursor() override {}

    int ShowMessage(const wxString&, const wxString&, long style) override
    {
        // A Cancel default wins; otherwise a yes/no box answers No only when No is its default,
        // and any other box answers OK.
        if (style & wxCANCEL_DEFAULT)
            return wxCANCEL;
        if (style & wxYES_NO)
            return (style & wxNO_DEFAULT) ? wxNO : wxYES;
        return wxOK;
    }

    void CentreActiveView(const wxPoint&) override {}
};

CSilentHost g_silent_host;
IDocumentHost* g_document_host = &g_silent_host;

} // namespace

IDocumentHost& GetDocumentHost()
{
    return *g_document_host;
}

void SetDocumentHost(IDocumentHost* host)
{
    g_document_host = host ? host : &g_silent_host;
}
