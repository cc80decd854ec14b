#pragma once

#include <wx/string.h>

#include <cstdint>

// The program's build number; also the stamp of a stored pane layout, which is restored
// only by the build that wrote it.
constexpr int32_t kBuildNumber = 4936;

// The version the title and the version text show: "2.13", written "%d.%d%d".
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 1;
constexpr int kVersionRelease = 3;

// The platform the program was built for, as the version text names it.
inline constexpr char kPlatformName[] = "Linux";

// "Veltrane 2.13 Platform": the main window's title and the About box's heading.
wxString GetProductTitle();

// "Veltrane 2.13 Platform (build 4936) for Linux": the About box and the printed report's footer.
wxString GetVersionText();
