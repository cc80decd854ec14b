#pragma once

#include <string>

// The maker's web site: the About box's link, the web-site command, the printed report's
// footer and the exported page's closing link all name this one host.
inline constexpr char kMakerWebHost[] = "www.veltrane.com";

inline std::string MakerWebSite()
{
    return std::string("https://") + kMakerWebHost;
}
