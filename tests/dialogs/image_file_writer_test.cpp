// Pictures saved in the format their extension names, and old files that survive a failed save.
#include "dialogs/image_file_writer.h"

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

using namespace testsupport;

namespace
{

// A picture of distinct pixels, so that a lossless format must give each back.
wxImage Picture()
{
    wxImage image(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 16), static_cast<unsigned char>(y * 32),
                         static_cast<unsigned char>(x * y));
    return image;
}

TEST(SaveImageFile, TheExtensionInAnyLetterCaseChoosesTheFormat)
{
    const ScratchFolder folder;
    const wxImage picture = Picture();
    const struct
    {
        const char* name;
        wxBitmapType type;
        bool lossless;
    } cases[] = {
        {"plot.png", wxBITMAP_TYPE_PNG, true},  {"PLOT.PNG", wxBITMAP_TYPE_PNG, true},
        {"plot.bmp", wxBITMAP_TYPE_BMP, true},  {"plot.tif", wxBITMAP_TYPE_TIFF, true},
        {"plot.tiff", wxBITMAP_TYPE_TIFF, true}, {"plot.jpg", wxBITMAP_TYPE_JPEG, false},
        {"plot.jpeg", wxBITMAP_TYPE_JPEG, false}, {"plot.jpe", wxBITMAP_TYPE_JPEG, false},
    };
    for (const auto& c : cases)
    {
        const wxString path = wxString::FromUTF8(folder.Path(c.name));
        ASSERT_TRUE(SaveImageFile(picture, path)) << c.name;
        const wxImage read(path, c.type);
        ASSERT_TRUE(read.IsOk()) << c.name << " reads as its own format";
        EXPECT_EQ(read.GetSize(), picture.GetSize()) << c.name;
        if (c.lossless)
        {
            EXPECT_TRUE(std::equal(read.GetData(), read.GetData() + 16 * 8 * 3, picture.GetData())) << c.name;
        }
    }
}

TEST(SaveImageFile, ANameWithoutAWritersExtensionWritesNothing)
{
    const ScratchFolder folder;
    for (const char* name : {"plot", "plot.txt", "plot."})
    {
        EXPECT_FALSE(SaveImageFile(Picture(), wxString::FromUTF8(folder.Path(name)))) << name;
        EXPECT_TRUE(ReadBytes(folder.Path(name)).empty()) << name;
    }
}

TEST(SaveImageFile, AFailedSaveKeepsTheOldFileWhole)
{
    const ScratchFolder folder;
    OpenToEveryone(folder.Path(""));
    // The user's own files: root may write a read-only one.
    const UnprivilegedUser nobody;
    WriteBytes(folder.Path("full.png"), "old");
    testsupport::WriteFileWithMode(folder.Path("read-only.png"), "old", 0444);
    ASSERT_EQ(mkfifo(folder.Path("pipe.png").c_str(), 0666), 0);
    for (const char* name : {"full.png", "read-only.png", "pipe.png"})
    {
        {
            // Every encoding of the picture is longer than 64 bytes, and writing past them fails
            // as on a full disk.
            const FileSizeLimit limit(64);
            EXPECT_FALSE(SaveImageFile(Picture(), wxString::FromUTF8(folder.Path(name)))) << name;
        }
        if (std::string(name) != "pipe.png")
        {
            EXPECT_EQ(ReadBytes(folder.Path(name)), "old") << name;
        }
    }
}

} // namespace
