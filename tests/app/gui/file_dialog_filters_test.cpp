// The program's open dialog as the toolkit shows it, over a folder of files named as cameras
// and other systems name them: each filter lists its files whatever the case of their
// extensions, under the names the program gives its filters.
#include "main_frame_fixture.h"
#include "support/gui/file_dialog_actions.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{

using FileDialogFilters = MainFrameTest;

TEST_F(FileDialogFilters, TheOpenDialogListsCameraFilesUnderEachFilterAndOpensThem)
{
    // The pictures are real, so that the program can open the ones chosen.
    const std::set<std::string> pictures = {"DSC_0001.JPG", "photo.Jpeg", "scan.JPE", "Lens.Tif",
                                            "chart.TIFF",   "a.PNG",      "plain.png", "shot.Bmp"};
    for (const std::string& name : pictures)
        ImageFile(name);
    for (const char* name : {"clip.AVI", "movie.Mp4", "old.MPG", "work.VLTX", "notes.TXT"})
        testsupport::WriteBytes(m_folder.Path(name), "x");
    const wxString folder = wxString::FromUTF8(m_folder.Path("")).BeforeLast('/');

    std::set<std::string> images_and_workspaces = pictures;
    images_and_workspaces.insert("work.VLTX");
    std::set<std::string> everything = images_and_workspaces;
    everything.insert({"clip.AVI", "movie.Mp4", "old.MPG", "notes.TXT"});
    const std::set<std::string> jpeg = {"DSC_0001.JPG", "photo.Jpeg", "scan.JPE"};
    const struct
    {
        const char* name;
        std::set<std::string> listed;
    } filters[] = {
        {"VLTX and image files (*.vltx;*.jpg;*.tif;*.bmp;*.png)", images_and_workspaces},
        {"VLTX files (*.vltx)", {"work.VLTX"}},
        {"PNG files (*.png)", {"a.PNG", "plain.png"}},
        {"JPEG files(*.jpg;*.jpeg;*.jpe)", jpeg},
        {"BMP files(*.bmp)", {"shot.Bmp"}},
        {"TIFF files(*.tiff;*.tif)", {"Lens.Tif", "chart.TIFF"}},
        {"Video files(*.avi;*.mpeg;*.mp4;*.wmv;*.mkv)", {"clip.AVI", "movie.Mp4", "old.MPG"}},
        {"All files (*.*)", everything},
    };

    std::vector<std::string> names;
    std::vector<std::set<std::string>> listed;
    const testsupport::ToolkitFileDialogUser user([&](wxFileDialog& dialog) {
        names = testsupport::FilterNames(dialog);
        dialog.SetDirectory(folder);
        for (size_t k = 0; k < std::size(filters); ++k)
        {
            dialog.SetFilterIndex(static_cast<int>(k));
            listed.emplace_back();
            testsupport::WaitUntil(
                [&] { return (listed.back() = testsupport::ListedFiles(dialog)) == filters[k].listed; });
        }
        // The camera's pictures, chosen as the user chooses them: all of the JPEG filter's.
        dialog.SetFilterIndex(3);
        testsupport::WaitUntil([&] { return testsupport::ListedFiles(dialog) == jpeg; });
        testsupport::PressKey(WXK_RETURN);
    });
    RunCommand(wxID_OPEN);

    ASSERT_EQ(names.size(), std::size(filters));
    ASSERT_EQ(listed.size(), std::size(filters));
    for (size_t k = 0; k < std::size(filters); ++k)
    {
        EXPECT_EQ(names[k], filters[k].name);
        EXPECT_EQ(listed[k], filters[k].listed) << filters[k].name;
    }
    std::set<std::string> opened;
    for (const wxDocument* document : mp_manager->GetDocumentsVector())
        opened.insert(document->GetFilename().AfterLast('/').utf8_string());
    EXPECT_EQ(opened, jpeg);
}

} // namespace
