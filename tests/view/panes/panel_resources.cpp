/*
 * Registers the XRC handlers, embedded panel layouts and cursors once per program, however many
 * fixtures call it.
 */
#include "panel_resources.h"

#include "resources/embedded_resources.h"
#include "view/image/cursor.h"

#include <wx/xrc/xmlres.h>

void RegisterPanelResources()
{
    static const bool registered = [] {
        wxXmlResource::Get()->InitAllHandlers();
        RegisterEmbeddedResources();
        LoadCursors();
        return true;
    }();
    (void)registered;
}
