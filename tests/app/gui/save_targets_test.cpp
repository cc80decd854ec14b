// Every save of the program against the targets a user meets: files it may or may not write,
// read-only folders, hard and symbolic links, named pipes and a full disk. Each save is run as
// the user runs it, with the file dialog answered by the test.
#include "app/files/image_doc_manager.h"
#include "app/frame/main_frame.h"
#include "dialogs/chess_board_settings.h"
#include "document/image_document.h"
#include "document/results_row.h"
#include "file_dialog_answers.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "support/gui/dialog_answers.h"
#include "support/file_attributes.h"
#include "support/gui/gui_events.h"
#include "support/save_outcome.h"
#include "support/scoped_value.h"
#include "support/small_tmpfs.h"
#include "support/unprivileged_user.h"
#include "table/results_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/msgdlg.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

using testsupport::EntryCount;
using testsupport::ReadBytes;
using testsupport::ScopedValue;
using testsupport::UnprivilegedUser;
using testsupport::WriteBytes;
using B = CChessBoardSettingsValues;

// Answers every message box with OK and keeps what each said.
class MessageBoxes : public wxModalDialogHook
{
public:
    MessageBoxes() { Register(); }
    ~MessageBoxes() override { Unregister(); }

    struct Shown
    {
        wxString message, caption;
    };
    std::vector<Shown> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box)
            return wxID_NONE;
        shown.push_back({box->GetMessage(), box->GetCaption()});
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

class SaveTargetsTest;

// One of the program's saves.
struct Save
{
    const char* name;
    const char* file;    // the name it saves under in the tests, with its type's extension
    const char* start;   // what the files it writes start with
    const char* caption; // of the box that reports its failure
    void (SaveTargetsTest::*run)();
};

const std::string kPng("\x89PNG", 4);

using Outcome = testsupport::SaveOutcome;
using testsupport::NodeOf;
using testsupport::OutcomeName;

// A folder for one case, made at once and removed with all it holds when the case ends; a
// folder the case closed to writing is opened again first.
class CaseFolder
{
public:
    explicit CaseFolder(std::string path) : m_path(std::move(path)) { fs::create_directory(m_path); }
    ~CaseFolder()
    {
        std::error_code ignored;
        for (fs::recursive_directory_iterator entry(m_path, ignored), end; entry != end; entry.increment(ignored))
            if (entry->is_directory(ignored))
                fs::permissions(entry->path(), fs::perms::all, ignored);
        fs::remove_all(m_path, ignored);
    }
    CaseFolder(const CaseFolder&) = delete;
    CaseFolder& operator=(const CaseFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

class SaveTargetsTest : public MainFrameTest
{
public:
    // The saves, each as the user starts it.
    void SaveWorkspace() { RunCommand(wxID_SAVEAS); }
    void ExportHtml() { RunCommand(ID_EXPORT_HTML); }
    void ExportExcelXml() { RunCommand(ID_EXPORT_EXCEL_XML); }
    void SaveCurveText() { RunCommand(ID_SAVE_MTF_TEXT); }
    void SavePlotImage() { RunCommand(ID_SAVE_MTF_IMAGE); }
    void SaveChart()
    {
        const ScopedValue<int32_t> width(B::W, 64), height(B::H, 48), across(B::cW, 4), down(B::cH, 3);
        auto* dialog = new CChessBoardSettings(mp_frame, wxID_ANY, "Create chessboard chart");
        dialog->CreateControls();
        dialog->Show();
        testsupport::ClickButton(*dialog, wxID_OK);
        dialog->Destroy();
        testsupport::PumpEvents();
    }

protected:
    SaveTargetsTest()
    {
        // An image with a measured ROI for the plots and curves, and its row for the table.
        CImageDocument* doc = OpenImage("a.png", {1});
        if (doc)
            for (const ResultRecord& row : MakeResultRecords(*doc))
                g_results.Add(row);
        // The user saves from here on; images and settings were read before.
        testsupport::OpenToEveryone(m_folder.Path(""));
    }

    ~SaveTargetsTest() override
    {
        g_results.Clear();
        g_workspace_path.clear();
    }

    // Runs the save with its file dialog answered by the path; the message boxes it showed.
    std::vector<MessageBoxes::Shown> Run(const Save& save, const std::string& path)
    {
        const FileDialogAnswers answer(path);
        MessageBoxes boxes;
        (this->*save.run)();
        return boxes.shown;
    }

    // Runs the save over the target made by `make` in a fresh folder and checks how it ended;
    // the user (and root, as "nobody") owns what `make` makes.
    void Expect(const Save& save, const std::function<std::string(const std::string& folder)>& make,
                Outcome expected)
    {
        SCOPED_TRACE(save.name);
        const UnprivilegedUser user;
        const CaseFolder folder(m_folder.Path(std::string("targets of ") + save.name));
        const std::string path = make(folder.Path());
        const testsupport::FileNode before = NodeOf(path);
        // Reading a pipe would wait for a writer.
        const bool file = fs::is_regular_file(path);
        const std::string old = file ? ReadBytes(path) : "";

        const std::vector<MessageBoxes::Shown> shown = Run(save, path);
        if (expected == Outcome::Refused)
        {
            ASSERT_EQ(shown.size(), 1u) << "the failure is reported";
            EXPECT_EQ(shown[0].caption, save.caption);
            EXPECT_EQ(NodeOf(path).type, before.type) << "the target keeps its kind";
            if (file)
            {
                EXPECT_EQ(ReadBytes(path), old);
            }
            return;
        }
        EXPECT_TRUE(shown.empty()) << shown.front().message;
        EXPECT_EQ(ReadBytes(path).rfind(save.start, 0), 0u) << "the new content";
        EXPECT_STREQ(OutcomeName(testsupport::OutcomeSince(before, path)), OutcomeName(expected));
    }

    // A file of the user's with the old content and the mode, in the folder; its path.
    static std::string OldFile(const std::string& folder, const std::string& name, mode_t mode)
    {
        const std::string path = folder + "/" + name;
        testsupport::WriteFileWithMode(path, "old content", mode);
        return path;
    }
};

const Save kSaves[] = {
    {"workspace", "session.vltx", "<?xml", "Save error", &SaveTargetsTest::SaveWorkspace},
    {"HTML export", "table.html", "<!DOCTYPE html", "Export error", &SaveTargetsTest::ExportHtml},
    {"Excel XML export", "table.xml", "<?xml", "Export error", &SaveTargetsTest::ExportExcelXml},
    {"curve text", "mtf.txt", "0.000\t", "Export error", &SaveTargetsTest::SaveCurveText},
    {"plot image", "mtf.png", kPng.c_str(), "Export error", &SaveTargetsTest::SavePlotImage},
    {"chessboard chart", "chart.png", kPng.c_str(), "Error", &SaveTargetsTest::SaveChart},
};

TEST_F(SaveTargetsTest, EveryTargetIsReplacedWrittenInPlaceOrRefusedAlikeByEverySave)
{
    const struct
    {
        const char* name;
        std::function<std::string(const std::string& folder, const char* file)> make;
        Outcome expected;
    } cases[] = {
        {"writable file", [](const std::string& folder, const char* file) { return OldFile(folder, file, 0640); },
         Outcome::Replaced},
        {"new file", [](const std::string& folder, const char* file) { return folder + "/" + file; },
         Outcome::Replaced},
        {"read-only file", [](const std::string& folder, const char* file) { return OldFile(folder, file, 0444); },
         Outcome::Refused},
        {"file without any rights",
         [](const std::string& folder, const char* file) { return OldFile(folder, file, 0); }, Outcome::Refused},
        {"writable file in a read-only folder",
         [](const std::string& folder, const char* file) {
             fs::create_directory(folder + "/closed");
             const std::string path = OldFile(folder + "/closed", file, 0644);
             chmod((folder + "/closed").c_str(), 0555);
             return path;
         },
         Outcome::InPlace},
        {"file with another hard link",
         [](const std::string& folder, const char* file) {
             const std::string path = OldFile(folder, file, 0644);
             fs::create_hard_link(path, folder + "/other name");
             return path;
         },
         Outcome::InPlace},
        {"symbolic link to a writable file",
         [](const std::string& folder, const char* file) {
             fs::create_symlink(OldFile(folder, "pointed", 0644), folder + "/" + file);
             return folder + "/" + file;
         },
         Outcome::Replaced},
        {"symbolic link to a read-only file",
         [](const std::string& folder, const char* file) {
             fs::create_symlink(OldFile(folder, "pointed", 0444), folder + "/" + file);
             return folder + "/" + file;
         },
         Outcome::Refused},
        {"symbolic link to a file not made yet",
         [](const std::string& folder, const char* file) {
             fs::create_symlink(std::string("pointed ") + file, folder + "/" + file);
             return folder + "/" + file;
         },
         Outcome::Replaced},
        {"symbolic link to a file not made yet in a read-only folder",
         [](const std::string& folder, const char* file) {
             fs::create_directory(folder + "/closed");
             chmod((folder + "/closed").c_str(), 0555);
             fs::create_symlink(std::string("closed/") + file, folder + "/" + file);
             return folder + "/" + file;
         },
         Outcome::Refused},
        // Nobody reads the pipe: opening it to write would wait for ever.
        {"named pipe",
         [](const std::string& folder, const char* file) {
             mkfifo((folder + "/" + file).c_str(), 0644);
             return folder + "/" + file;
         },
         Outcome::Refused},
        {"folder",
         [](const std::string& folder, const char* file) {
             fs::create_directory(folder + "/" + file);
             return folder + "/" + file;
         },
         Outcome::Refused},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const Save& save : kSaves)
            Expect(save, [&](const std::string& folder) { return c.make(folder, save.file); }, c.expected);
    }
}

TEST_F(SaveTargetsTest, AReplacedFileKeepsItsModeAndEveryNameOfItsLinksTheNewContent)
{
    for (const Save& save : kSaves)
    {
        SCOPED_TRACE(save.name);
        const std::string folder = m_folder.Path(save.name);
        fs::create_directory(folder);
        const std::string path = OldFile(folder, save.file, 0604);
        const std::string link = folder + "/link to " + save.file;
        fs::create_symlink(path, link);
        Run(save, link);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0604));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadBytes(path).rfind(save.start, 0), 0u);

        // A link to a file not made yet: the file is made where it points.
        const std::string dangling = folder + "/link to a new " + save.file;
        fs::create_symlink(std::string("new ") + save.file, dangling);
        Run(save, dangling);
        EXPECT_TRUE(fs::is_symlink(dangling));
        EXPECT_EQ(ReadBytes(folder + "/new " + save.file).rfind(save.start, 0), 0u);

        fs::create_hard_link(path, folder + "/second name");
        WriteBytes(path, "old content");
        Run(save, path);
        EXPECT_EQ(ReadBytes(folder + "/second name").rfind(save.start, 0), 0u);
    }
}

TEST_F(SaveTargetsTest, AReplacedFileKeepsItsAclAndAttributesNotThoseOfItsFolder)
{
    // A named user may write the file, its group only read it; the folder would give new files
    // to another user.
    const std::string own_acl = testsupport::AclAttribute("u::rw,u:12345:rw,g::r,m::rw,o::-");
    const std::string folder_acl = testsupport::AclAttribute("u::rwx,u:54321:rwx,g::rwx,m::rwx,o::rx");
    for (const Save& save : kSaves)
    {
        SCOPED_TRACE(save.name);
        const UnprivilegedUser user;
        const CaseFolder folder(m_folder.Path(std::string("ACL of ") + save.name));
        if (!testsupport::SetAttribute(folder.Path(), testsupport::kDefaultAcl, folder_acl))
            GTEST_SKIP() << "the file system of the temporary folder keeps no ACLs: " << std::strerror(errno);
        const std::string path = OldFile(folder.Path(), save.file, 0640);
        ASSERT_TRUE(testsupport::SetAttribute(path, testsupport::kAccessAcl, own_acl));
        // Older kernels keep no user attributes on a tmpfs.
        const bool user_attribute = testsupport::SetAttribute(path, "user.note", "kept");
        const testsupport::FileNode before = NodeOf(path);

        EXPECT_TRUE(Run(save, path).empty());
        EXPECT_EQ(ReadBytes(path).rfind(save.start, 0), 0u) << "the new content";
        EXPECT_STREQ(OutcomeName(testsupport::OutcomeSince(before, path)), OutcomeName(Outcome::Replaced));
        EXPECT_EQ(testsupport::AttributeOf(path, testsupport::kAccessAcl), own_acl);
        if (user_attribute)
        {
            EXPECT_EQ(testsupport::AttributeOf(path, "user.note"), "kept");
        }
        EXPECT_EQ(NodeOf(path).permissions, 0660u) << "the ACL's mask as group bits";
    }
}

TEST_F(SaveTargetsTest, AFileOfAnotherUserIsRefusedOrKeepsItsOwner)
{
    if (!UnprivilegedUser::RunningAsRoot())
        GTEST_SKIP() << "only root can make files of another user";
    for (const Save& save : kSaves)
    {
        SCOPED_TRACE(save.name);
        const std::string folder = m_folder.Path(save.name);
        fs::create_directory(folder);
        testsupport::OpenToEveryone(folder);
        // Root's file, which the user may only read.
        const std::string roots = OldFile(folder, save.file, 0644);
        {
            const UnprivilegedUser user;
            const std::vector<MessageBoxes::Shown> shown = Run(save, roots);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].caption, save.caption);
        }
        EXPECT_EQ(ReadBytes(roots), "old content");

        // Root saving over the user's file gives the new one the user's owner and group.
        const std::string users = OldFile(folder, std::string("users ") + save.file, 0600);
        ASSERT_EQ(chown(users.c_str(), UnprivilegedUser::kUser, UnprivilegedUser::kGroup), 0);
        const testsupport::FileNode before = NodeOf(users);
        EXPECT_TRUE(Run(save, users).empty());
        const testsupport::FileNode after = NodeOf(users);
        ASSERT_NE(after.type, 0u);
        EXPECT_FALSE(after.IsSameFile(before)) << "replaced";
        EXPECT_EQ(after.owner, UnprivilegedUser::kUser);
        EXPECT_EQ(after.group, UnprivilegedUser::kGroup);
        EXPECT_EQ(after.permissions, 0600u);
        EXPECT_EQ(ReadBytes(users).rfind(save.start, 0), 0u);
    }
}

TEST_F(SaveTargetsTest, AFullDiskOrOneWithoutInodesIsReportedAndTheOldFileStaysWhole)
{
    using testsupport::SmallTmpfs;
    // Each makes the old file of a save on the disk; its path.
    const struct
    {
        const char* name;
        std::function<std::string(const SmallTmpfs& disk, const char* file)> make;
        bool in_place; // written in place by design
    } targets[] = {
        {"file", [](const SmallTmpfs& disk, const char* file) { return OldFile(disk.Path(""), file, 0666); }, false},
        {"file with another hard link",
         [](const SmallTmpfs& disk, const char* file) {
             const std::string path = OldFile(disk.Path(""), file, 0666);
             fs::create_hard_link(path, disk.Path(std::string("other name of ") + file));
             return path;
         },
         true},
        {"file in a read-only folder",
         [](const SmallTmpfs& disk, const char* file) {
             fs::create_directories(disk.Path("closed"));
             return OldFile(disk.Path("closed"), file, 0666);
         },
         true},
    };
    const struct
    {
        const char* name;
        bool full;           // no data block is left
        bool without_inodes; // no file can be made
    } disks[] = {{"full", true, false}, {"without inodes", false, true}};
    for (const auto& target : targets)
        for (const auto& state : disks)
        {
            SCOPED_TRACE(std::string(target.name) + " on a disk " + state.name);
            // Room for every new file when only the inodes are used up.
            const SmallTmpfs disk(1024 * 1024);
            if (!disk.Mounted())
                GTEST_SKIP() << "mounting a small tmpfs is not permitted here (it needs root)";
            // The user's files and saves: root's rights would ignore the read-only folder.
            const UnprivilegedUser user;
            std::vector<std::string> paths;
            for (const Save& save : kSaves)
                paths.push_back(target.make(disk, save.file));
            chmod(disk.Path("closed").c_str(), 0555);
            if (state.full)
                disk.Fill();
            if (state.without_inodes)
                disk.UseUpInodes();
            const std::string folder = fs::path(paths.front()).parent_path().string();
            const auto entries = EntryCount(folder);
            for (size_t i = 0; i < std::size(kSaves); ++i)
            {
                const Save& save = kSaves[i];
                SCOPED_TRACE(save.name);
                const std::vector<MessageBoxes::Shown> shown = Run(save, paths[i]);
                // Written in place, which takes no new inode, a save rightly succeeds without
                // inodes, and on a full disk too when the new content fits in the blocks of the
                // old one (as the small files do). A replaced file always needs a new one.
                const bool reported = !shown.empty();
                if (!target.in_place)
                {
                    EXPECT_TRUE(reported);
                }
                if (target.in_place && state.without_inodes)
                {
                    EXPECT_FALSE(reported) << shown.front().message;
                }
                if (!reported)
                {
                    EXPECT_EQ(ReadBytes(paths[i]).rfind(save.start, 0), 0u) << "the new content";
                    continue;
                }
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].caption, save.caption);
                EXPECT_EQ(ReadBytes(paths[i]), "old content");
            }
            EXPECT_EQ(EntryCount(folder), entries) << "no temporary file is left";
        }
}

} // namespace
