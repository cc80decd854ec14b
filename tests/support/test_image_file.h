#pragma once

#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"

#include <wx/image.h>

#include <string>

namespace testsupport
{

// A toolkit image with the same pixels.
wxImage ToWxImage(const RGBImage& image);
// The pixels of a toolkit image (without alpha), as the engine reads them.
RGBImage FromWxImage(const wxImage& image);

// Writes the image as folder/name, in the format its extension names (the image readers
// must be registered); the path. A failure is a test failure.
wxString SaveTestImage(const RGBImage& image, const ScratchFolder& folder, const std::string& name);

} // namespace testsupport
