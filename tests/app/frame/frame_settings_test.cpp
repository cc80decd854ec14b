// The main frame's pane layout and recent-file list, kept at the top of the settings file.
#include "app/frame/frame_settings.h"

#include "platform/settings_file.h"
#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/filehistory.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The fixture gives each test its own user config home and a scratch folder that plays the
// machine-wide folder, so reads fall back from the user's settings.ini to the scratch one.
class FrameSettingsTest : public ::testing::Test
{
protected:
    // The machine-wide folder of a test, in place of /etc/xdg.
    wxString SystemDir() const { return wxString::FromUTF8(m_scratch.Path("xdg")); }
    // Writes the machine-wide settings.ini under the product's folder in the scratch area;
    // SettingsFile(SystemDir()) reads it only when the user's file lacks the key.
    void WriteSystemFile(const std::string& text) const
    {
        std::filesystem::create_directories(m_scratch.Path("xdg") + "/Veltrane 2.xx Platform");
        WriteBytes(m_scratch.Path("xdg") + "/Veltrane 2.xx Platform/settings.ini", text);
    }
    // The user's own file, where WriteLayout and SaveFileHistory land after Flush.
    std::string UserFileText() const { return ReadBytes(m_home.Path() + "/Veltrane 2.xx Platform/settings.ini"); }

    testsupport::ScopedConfigHome m_home;
    testsupport::ScratchFolder m_scratch;
};

// Copies the entries in index order, so index 0 is the most recently added file.
std::vector<wxString> Files(const wxFileHistory& history)
{
    std::vector<wxString> files;
    for (size_t i = 0; i < history.GetCount(); ++i)
        files.push_back(history.GetHistoryFile(i));
    return files;
}

} // namespace

TEST_F(FrameSettingsTest, TheLayoutComesBackAsWrittenAtTheTop)
{
    // A sentinel value: a read that finds no layout must leave the out-parameter untouched.
    wxString layout = "untouched";
    EXPECT_FALSE(ReadLayout(SettingsFile(SystemDir()), layout));
    EXPECT_EQ(layout, "untouched");

    const wxString written = "layout2|name=mtf;caption=MTF;state=2044|dock_size(5,0,0)=22|";
    SettingsFile file(SystemDir());
    EXPECT_TRUE(WriteLayout(file, written));
    // Flush must succeed before the file is read back through a new SettingsFile object.
    ASSERT_TRUE(file.Flush());
    EXPECT_TRUE(ReadLayout(SettingsFile(SystemDir()), layout));
    EXPECT_EQ(layout, written);
    // rfind with start 0 only matches at position 0, so the file must begin with the Layout key,
    // above any group header.
    EXPECT_EQ(UserFileText().rfind("Layout=layout2|", 0), 0u) << "no group above it: " << UserFileText();
}

TEST_F(FrameSettingsTest, TheMachineWideLayoutStandsInForAMissingOne)
{
    // Only the machine-wide file holds a layout here; the user's file is never written.
    WriteSystemFile("Layout=machine\n");
    wxString layout;
    EXPECT_TRUE(ReadLayout(SettingsFile(SystemDir()), layout));
    EXPECT_EQ(layout, "machine");
}

TEST_F(FrameSettingsTest, TheRecentFilesComeBackNewestFirst)
{
    wxFileHistory saved;
    for (const char* path : {"/photos/a.jpg", "/photos/b b.png", "/photos/c.tif"})
        saved.AddFileToHistory(path);
    SettingsFile file(SystemDir());
    SaveFileHistory(file, saved);
    // The layout is written after the history, yet both must end up at the top level of the file,
    // outside any group.
    WriteLayout(file, "panes");
    ASSERT_TRUE(file.Flush());
    // The toolkit's own entries, at the top next to the layout: file1 the newest.
    const std::string text = UserFileText();
    EXPECT_NE(text.find("file1=/photos/c.tif\n"), std::string::npos) << text;
    EXPECT_NE(text.find("file3=/photos/a.jpg\n"), std::string::npos) << text;
    // No '[' anywhere means neither the history nor the layout was put under a group.
    EXPECT_EQ(text.find('['), std::string::npos) << "no group: " << text;

    wxFileHistory loaded;
    LoadFileHistory(SettingsFile(SystemDir()), loaded);
    EXPECT_EQ(Files(loaded), Files(saved));
    EXPECT_EQ(Files(loaded).front(), "/photos/c.tif");
}

TEST_F(FrameSettingsTest, TheMachineWideListStandsInOnlyForAMissingOne)
{
    WriteSystemFile("file1=/shared/chart.png\nfile2=/shared/old.png\n");
    wxFileHistory machine;
    LoadFileHistory(SettingsFile(SystemDir()), machine);
    EXPECT_EQ(Files(machine), (std::vector<wxString>{"/shared/chart.png", "/shared/old.png"}));

    // Once the user's file holds a list, even an empty one, that list is the list.
    wxFileHistory empty;
    SettingsFile file(SystemDir());
    // Saving an empty history still writes a list to the user's file, and from then on that empty
    // list wins over the machine-wide two entries.
    SaveFileHistory(file, empty);
    ASSERT_TRUE(file.Flush());
    wxFileHistory loaded;
    LoadFileHistory(SettingsFile(SystemDir()), loaded);
    EXPECT_EQ(loaded.GetCount(), 0u);
}
