// Paths as they enter the program: nodes that are no files are refused at once, as files that
// do not open are, and relative paths become full ones that later name the same file.
#include "dialogs/file_dialog.h"
#include "document/image_document.h"
#include "support/scratch_folder.h"
#include "tinyxml/ticpp.h"
#include "workspace_fixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/filehistory.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Adds to the workspace fixture the nodes that are named like images or workspaces but are not
// regular files.
class OpeningPaths : public WorkspaceTest
{
protected:
    // Nodes named as images and workspaces that are no files: pipes nobody writes to (whose
    // reading would wait for ever), a folder, and a device that is read without end.
    void MakeNodes()
    {
        // mkfifo creates a named pipe readable and writable only by its owner; each must be made,
        // or the test stops.
        for (const char* pipe : {"pipe.png", "pipe.jpg", "pipe.avi", "pipe.vltx"})
            ASSERT_EQ(mkfifo(Utf8(Path(pipe)).c_str(), 0600), 0);
        fs::create_directory(Utf8(Path("folder.tif")));
        fs::create_directory(Utf8(Path("folder.vltx")));
        // A symbolic link named as a bitmap that points to the zero device.
        fs::create_symlink("/dev/zero", Utf8(Path("zero.bmp")));
    }
};

} // namespace

TEST_F(OpeningPaths, NodesThatAreNoFilesAreRefusedAtOnceAndTheOthersStillOpen)
{
    MakeNodes();
    const wxString a = EdgeImage("a.png"), b = EdgeImage("b.png");
    // OK after each refusal lets the command go on to the next path.
    m_host.answer = wxOK;
    // The nodes are mixed among the two real images, so the test shows that every refusal is
    // followed by the remaining paths.
    m_manager.OpenPaths(Paths({Path("pipe.png"), Path("pipe.jpg"), a, Path("pipe.avi"), Path("folder.tif"),
                               Path("zero.bmp"), Path("pipe.vltx"), Path("folder.vltx"), b}),
                        OpenKind::Plain);

    std::vector<std::string> messages;
    for (const RecordingHost::Message& message : m_host.messages)
        messages.push_back(message.text);
    // The nodes are reported in path order, image names as files and workspace names as
    // workspaces, so none of them was read as its extension suggests.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Couldn't open file " + Utf8(Path("pipe.png")),
                            "Couldn't open file " + Utf8(Path("pipe.jpg")),
                            "Couldn't open file " + Utf8(Path("pipe.avi")),
                            "Couldn't open file " + Utf8(Path("folder.tif")),
                            "Couldn't open file " + Utf8(Path("zero.bmp")),
                            "Couldn't open workspace " + Utf8(Path("pipe.vltx")),
                            "Couldn't open workspace " + Utf8(Path("folder.vltx")),
                        }));
    // Both real images open despite the refusals between them.
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}, {Utf8(b), {}}}));
}

TEST_F(OpeningPaths, NamedOnTheCommandLineTheyAreSkipped)
{
    MakeNodes();
    const wxString a = EdgeImage("a.png");
    // OpenFilesSilently skips the nodes without asking, opening only the real image.
    OpenFilesSilently(m_manager, Paths({Path("pipe.png"), Path("folder.tif"), Path("zero.bmp"), a}));
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
}

TEST_F(OpeningPaths, AWorkspaceNamingAPipeAsksWhetherToGoOn)
{
    MakeNodes();
    const wxString a = EdgeImage("a.png");
    // The workspace names the pipe first and then a real image.
    const wxString workspace = WriteWorkspace("work.vltx", "<images><image path=\"" + Utf8(Path("pipe.png")) +
                                                               "\" /><image path=\"" + Utf8(a) + "\" /></images>");
    // Yes to the question about the pipe goes on to the next image.
    m_host.answer = wxYES;
    m_manager.OpenPaths(Paths({workspace}), OpenKind::Plain);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text,
              "File " + Utf8(Path("pipe.png")) + " is not found or format is unknown. Continue?");
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(a), {}}}));
}

TEST_F(OpeningPaths, RelativePathsAreKeptInFullInTheWorkspaceAndTheRecentFiles)
{
    EdgeImage("edge.png");
    EdgeImage("dropped.png");
    EdgeImage("chosen.png");
    // The canonical form resolves any links in the scratch folder's path, so the expected full
    // paths match what the program stores.
    const wxString folder = wxString::FromUTF8(fs::canonical(Utf8(Path(""))).string());
    // The scratch folder is the current folder while here lives, so the bare names below resolve
    // in it.
    const testsupport::CurrentFolder here(Utf8(folder));
    // Named on the command line or dropped, and chosen in a dialog.
    OpenFilesSilently(m_manager, Paths({"edge.png", "./dropped.png"}));
    CFileDialogReplacement dialog([](const FileDialogRequest& request) {
        FileDialogAnswer answer;
        // The dialog also answers bare names: chosen.png for Open File and session.vltx for the
        // save.
        answer.paths.Add(request.message == "Open File" ? "chosen.png" : "session.vltx");
        return answer;
    });
    m_manager.OpenFiles(OpenKind::Plain);
    wxCommandEvent save_as(wxEVT_MENU, wxID_SAVEAS);
    // Save As asks for a name and writes the workspace into the current folder.
    m_manager.ProcessEvent(save_as);

    const std::vector<std::string> full = {Utf8(folder + "/edge.png"), Utf8(folder + "/dropped.png"),
                                           Utf8(folder + "/chosen.png")};
    // All three images, however their paths arrived, are held by their full paths.
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{full[0], {}}, {full[1], {}}, {full[2], {}}}));
    EXPECT_EQ(g_workspace_path, folder + "/session.vltx");

    // Reads the saved workspace back and collects the path attribute of each image element under
    // images.
    ticpp::Document workspace;
    workspace.LoadFile(folder + "/session.vltx");
    std::vector<std::string> stored;
    const ticpp::Element images = *workspace.FirstChildElement("images");
    for (ticpp::ElementIterator image(images, "image"); image != ticpp::ElementIterator(); ++image)
        stored.push_back(image->GetAttribute("path"));
    EXPECT_EQ(stored, full);

    // The newest entry of the recent files first.
    const wxFileHistory& history = *m_manager.GetFileHistory();
    // Each of the three images has one entry, and the newest, chosen.png, is first.
    ASSERT_EQ(history.GetCount(), 3u);
    EXPECT_EQ(Utf8(history.GetHistoryFile(0)), full[2]);
    EXPECT_EQ(Utf8(history.GetHistoryFile(1)), full[1]);
    EXPECT_EQ(Utf8(history.GetHistoryFile(2)), full[0]);
}
