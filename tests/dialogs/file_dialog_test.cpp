/*
 * Tests ShowFileDialog, its replacement hook and ToolkitWildcard's conversion of the program's
 * wildcard form. While a CFileDialogReplacement is alive it receives each request and returns its
 * answer in place of any dialog. Replacements nest, and once none is alive the toolkit's
 * wxFileDialog runs, answered by wxTEST_DIALOG or, in the ToolkitFileDialog tests, by a
 * ToolkitFileDialogUser acting on the shown dialog. Those tests check which files each filter
 * lists in a real folder and which path a save returns.
 */
#include "dialogs/file_dialog.h"

#include "dialogs/image_file_types.h"
#include "support/gui/file_dialog_actions.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/testing.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{

// Builds an answer from the given paths and filter index; no paths makes it count as cancelled.
FileDialogAnswer Answer(std::initializer_list<const char*> paths, int filter_index)
{
    FileDialogAnswer answer;
    for (const char* path : paths)
        answer.paths.Add(path);
    answer.filter_index = filter_index;
    return answer;
}

TEST(FileDialog, AReplacementSeesTheRequestAndItsAnswerIsReturned)
{
    FileDialogRequest seen;
    CFileDialogReplacement replacement([&seen](const FileDialogRequest& request) {
        seen = request;
        return Answer({"/tmp/a.png", "/tmp/b.jpg"}, 2);
    });
    // Every request field is passed through to the replacement unchanged, and its answer, paths
    // and filter index, comes back as returned.
    const FileDialogAnswer answer = ShowFileDialog(nullptr, "Open images", "/tmp", "a.png", "PNG|*.png|JPEG|*.jpg",
                                                   wxFD_OPEN | wxFD_MULTIPLE);
    EXPECT_EQ(seen.message, "Open images");
    EXPECT_EQ(seen.default_dir, "/tmp");
    EXPECT_EQ(seen.default_file, "a.png");
    EXPECT_EQ(seen.wildcard, "PNG|*.png|JPEG|*.jpg");
    EXPECT_EQ(seen.style, wxFD_OPEN | wxFD_MULTIPLE);
    ASSERT_EQ(answer.paths.size(), 2u);
    EXPECT_EQ(answer.paths[1], "/tmp/b.jpg");
    EXPECT_EQ(answer.filter_index, 2);
    EXPECT_FALSE(answer.Cancelled());
}

TEST(FileDialog, NestedReplacementsPutBackWhatAnsweredBefore)
{
    CFileDialogReplacement outer([](const FileDialogRequest&) { return Answer({"/outer"}, 0); });
    {
        // Answers in place of the outer replacement for as long as it lives.
        CFileDialogReplacement inner([](const FileDialogRequest&) { return FileDialogAnswer(); });
        EXPECT_TRUE(ShowFileDialog(nullptr, "", "", "", "", wxFD_SAVE).Cancelled());
    }
    // The inner replacement is gone, so the outer one answers again.
    const FileDialogAnswer answer = ShowFileDialog(nullptr, "", "", "", "", wxFD_SAVE);
    ASSERT_EQ(answer.paths.size(), 1u);
    EXPECT_EQ(answer.paths[0], "/outer");
}

// Without a replacement the toolkit's dialog runs; the toolkit's test hook answers it, and
// an answer without a path counts as cancelled.
TEST(FileDialog, WithoutAReplacementTheToolkitDialogRuns)
{
    {
        // Destroyed at once, so it must leave no replacement behind.
        CFileDialogReplacement gone([](const FileDialogRequest&) { return Answer({"/never"}, 0); });
    }
    // Filled beforehand, so the check below proves the toolkit dialog's answer replaced it.
    FileDialogAnswer answer = Answer({"/untouched"}, 0);
    // wxExpectModal closes the toolkit dialog with wxID_CANCEL, which yields an answer with no
    // path.
    wxTEST_DIALOG(answer = ShowFileDialog(nullptr, "Save", "", "", "*.txt", wxFD_SAVE),
                  wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_TRUE(answer.Cancelled());
}

TEST(ToolkitWildcard, DropsThePatternListsEndingSemicolonsAndTheClosingBars)
{
    const struct
    {
        const char* program;
        const char* toolkit;
    } cases[] = {
        {"XML files (*.xml)|*.xml;|All files (*.*)|*.*||", "XML files (*.xml)|*.xml|All files (*.*)|*.*"},
        // The semicolons between patterns, in the filters' names included, stay.
        {"HTML files (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*||",
         "HTML files (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*"},
        {"JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe;|BMP files(*.bmp)|*.bmp;",
         "JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|BMP files(*.bmp)|*.bmp"},
        {"PNG|*.png|JPEG|*.jpg", "PNG|*.png|JPEG|*.jpg"},
        {"*.txt", "*.txt"},
        {"", ""},
    };
    // Only a ';' at the end of a pattern list and the closing bars go; empty and single-pattern
    // inputs pass through unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(ToolkitWildcard(c.program), c.toolkit) << c.program;
}

// Records the wildcard the toolkit's dialog was built with and cancels it.
class ExpectFileDialogWildcard : public wxExpectModalBase<wxFileDialog, ExpectFileDialogWildcard>
{
public:
    explicit ExpectFileDialogWildcard(wxString& wildcard) : m_wildcard(&wildcard) {}

protected:
    // Records the wildcard and returns wxID_CANCEL, so the dialog closes as cancelled without any
    // input.
    int OnInvoked(wxFileDialog* dialog) const override
    {
        *m_wildcard = dialog->GetWildcard();
        return wxID_CANCEL;
    }

private:
    // Points at the caller's string, which must outlive the dialog.
    wxString* m_wildcard;
};

// The filters' names stay; their patterns match in any case, the first one also as given.
TEST(FileDialog, TheToolkitDialogGetsTheWildcardWithoutEmptyFiltersMatchingInAnyCase)
{
    wxString wildcard;
    wxTEST_DIALOG(ShowFileDialog(nullptr, "Export", "", "", "Text files (*.txt)|*.txt;|All files (*.*)|*.*||",
                                 wxFD_SAVE),
                  ExpectFileDialogWildcard(wildcard));
    // The name stays as given, the trailing ';' and "||" are gone, a bracketed pattern matching
    // any case of "txt" follows the original one, and "*.*" is left alone.
    EXPECT_EQ(wildcard, "Text files (*.txt)|*.txt;*.[tT][xX][tT]|All files (*.*)|*.*");
}

// The toolkit's own dialog, shown, over a folder of files named as cameras and other systems
// name them.
class ToolkitFileDialog : public ::testing::Test
{
protected:
    ToolkitFileDialog()
    {
        // Names with extensions in several cases; each file's content, a single "x", does not
        // matter.
        for (const char* name : {"DSC_0001.JPG", "photo.Jpeg", "scan.jpe", "Lens.Tif", "a.PNG", "plain.png", "notes.TXT"})
            testsupport::WriteBytes(m_folder.Path(name), "x");
    }

    // The folder's path, as the dialog gives its files' paths.
    wxString Folder() const { return wxString::FromUTF8(m_folder.Path("")).BeforeLast('/'); }

    testsupport::ScratchFolder m_folder;
};

TEST_F(ToolkitFileDialog, EachFilterListsItsFilesWhateverTheCaseOfTheirExtensions)
{
    const char wildcard[] = "PNG files (*.png)|*.png;|JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe;|"
                            "All files (*.*)|*.*||";
    // One set per filter index: the files that filter must list.
    const std::set<std::string> expected[] = {
        {"a.PNG", "plain.png"},
        {"DSC_0001.JPG", "photo.Jpeg", "scan.jpe"},
        {"DSC_0001.JPG", "photo.Jpeg", "scan.jpe", "Lens.Tif", "a.PNG", "plain.png", "notes.TXT"},
    };
    std::vector<std::string> names;
    std::vector<std::set<std::string>> listed;
    // Runs while the toolkit dialog is shown, acting on it as a user would.
    const testsupport::ToolkitFileDialogUser user([&](wxFileDialog& dialog) {
        names = testsupport::FilterNames(dialog);
        dialog.SetDirectory(Folder());
        for (size_t k = 0; k < std::size(expected); ++k)
        {
            dialog.SetFilterIndex(static_cast<int>(k));
            listed.emplace_back();
            // Polls until the listing matches; the last listing seen is kept, so a mismatch shows
            // in the checks below.
            testsupport::WaitUntil([&] { return (listed.back() = testsupport::ListedFiles(dialog)) == expected[k]; });
        }
        // Escape cancels the dialog, so the call returns an answer marked cancelled.
        testsupport::PressKey(WXK_ESCAPE);
    });
    EXPECT_TRUE(ShowFileDialog(nullptr, "Open", "", "", wildcard, wxFD_OPEN | wxFD_MULTIPLE).Cancelled());
    // The filters' names are shown exactly as given.
    EXPECT_EQ(names, (std::vector<std::string>{"PNG files (*.png)", "JPEG files(*.jpg;*.jpeg;*.jpe)", "All files (*.*)"}));
    ASSERT_EQ(listed.size(), std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k)
        EXPECT_EQ(listed[k], expected[k]) << names.at(k);
}

// What the program makes of a saved picture's name comes from the filter's plain extension,
// never from the pattern the toolkit matches with.
TEST_F(ToolkitFileDialog, ASaveDialogsNamesTakeThePlainExtensions)
{
    wxString proposed;
    const testsupport::ToolkitFileDialogUser user([&](wxFileDialog& dialog) {
        // The toolkit adds the first filter's extension to a proposed name that has none.
        proposed = dialog.GetFilename();
        dialog.SetDirectory(Folder());
        // Index 1 is the filter that ImageSavePath turns into .jpg, as the last check shows.
        dialog.SetFilterIndex(1);
        // A name with no extension, so only the filter can supply one.
        dialog.SetFilename("shot");
        testsupport::PressKey(WXK_RETURN);
    });
    const FileDialogAnswer answer = ShowFileDialog(nullptr, "Save", "", "chart", kImageFileWildcard, wxFD_SAVE);
    EXPECT_EQ(proposed.utf8_string(), "chart.png");
    ASSERT_EQ(answer.paths.size(), 1u);
    // The dialog returns the name as typed, with no extension added.
    EXPECT_EQ(answer.paths[0].utf8_string(), m_folder.Path("shot"));
    EXPECT_EQ(answer.filter_index, 1);
    // ImageSavePath adds the extension from the filter index, giving shot.jpg.
    EXPECT_EQ(ImageSavePath(answer.paths[0], answer.filter_index).utf8_string(), m_folder.Path("shot.jpg"));
}

} // namespace
