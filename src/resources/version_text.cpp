/*
 * Formats the product title and the longer version text from the constants in the header.
 */
#include "resources/version_text.h"

wxString GetProductTitle()
{
    return wxString::Format("Veltrane %d.%d%d Platform", kVersionMajor, kVersionMinor, kVersionRelease);
}

wxString GetVersionText()
{
    return wxString::Format("%s (build %d) for %s", GetProductTitle(), kBuildNumber, kPlatformName);
}
