/*
 * Holds the installed services in one file-level pointer; the getters read it, and the setter
 * replaces it, with null removing it.
 */
#include "view/main_frame_services.h"

namespace
{

IMainFrameServices* g_services = nullptr;

} // namespace

IMainFrameServices* GetMainFrameServices()
{
    return g_services;
}

void SetMainFrameServices(IMainFrameServices* services)
{
    g_services = services;
}

wxWindow* GetMainFrameWindow()
{
    return g_services ? &g_services->GetFrameWindow() : nullptr;
}
