/*
 * Saves an RGBImage through wxImage at a scratch-folder path, reporting a failed save as a test
 * failure.
 */
#include "support/test_image_file.h"

#include <gtest/gtest.h>

namespace testsupport
{

wxString SaveTestImage(const RGBImage& image, const ScratchFolder& folder, const std::string& name)
{
    const wxString path = wxString::FromUTF8(folder.Path(name));
    EXPECT_TRUE(ToWxImage(image).SaveFile(path)) << name;
    return path;
}

} // namespace testsupport
