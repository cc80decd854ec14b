#pragma once

#include "resources/embedded_resources.h"

#include <wx/xrc/xmlres.h>

// The resources as the start-up leaves them: the toolkit's XML handlers, then ours.
inline void RegisterResourcesAsAtStartUp()
{
    wxXmlResource::Get()->InitAllHandlers();
    RegisterEmbeddedResources();
}
