/*
 * Tests SettingsFile, which reads each value from the user's settings file under the XDG config
 * home and falls back to a machine-wide file in the folder it is given. Writes change only the
 * object's memory, and Flush puts them on disk. Each test gets its own config home from
 * ScopedConfigHome and a scratch folder for the machine-wide file, so a SettingsFile made from
 * SystemDir() sees only what that test wrote. An object reads both files once, when it is made, so
 * the tests make a fresh object after each Store to see what reached the disk. The later tests
 * check how a flush treats links, devices, pipes, ACLs, unreadable files and an XDG_CONFIG_HOME
 * that cannot hold a folder.
 */
#include "platform/settings_file.h"

#include "support/file_attributes.h"
#include "support/save_outcome.h"
#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

namespace
{

using testsupport::ReadBytes;
using testsupport::WriteBytes;
using testsupport::WriteFileWithMode;

class SettingsFileTest : public ::testing::Test
{
protected:
    // The path the tests expect for the user file; FirstWriteCreatesTheFolderAndTheFile checks it
    // against SettingsFile::UserFilePath(), and the other tests then use it directly.
    std::string UserFile() const { return m_home.Path() + "/Veltrane 2.xx Platform/settings.ini"; }
    // The machine-wide folder of a test, in place of /etc/xdg.
    std::string SystemDir() const { return m_scratch.Path("xdg"); }
    std::string WriteSystemFile(const std::string& text) const
    {
        // The machine-wide file sits in a subfolder with the same name as the user's, and
        // WriteBytes needs that folder to exist first.
        std::filesystem::create_directories(SystemDir() + "/Veltrane 2.xx Platform");
        const std::string path = SystemDir() + "/Veltrane 2.xx Platform/settings.ini";
        WriteBytes(path, text);
        return path;
    }
    // Writes one value and puts it on disk.
    bool Store(const wxString& path, const wxString& text) const
    {
        // A fresh object for each call, so Store's result is true only when Write kept the value
        // and Flush reported that it reached the disk.
        SettingsFile file(SystemDir());
        return file.Write(path, text) && file.Flush();
    }

    testsupport::ScopedConfigHome m_home;
    testsupport::ScratchFolder m_scratch;
};

TEST_F(SettingsFileTest, ReadingAnEmptyStoreFindsNothingAndCreatesNothing)
{
    wxString value = "unchanged";
    // When neither file holds the key, Read returns false and leaves the out value as it was. The
    // folder check shows that reading creates nothing.
    EXPECT_FALSE(SettingsFile(SystemDir()).Read("Calculation/Subsampling", value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_FALSE(std::filesystem::exists(m_home.Path() + "/Veltrane 2.xx Platform"));
}

TEST_F(SettingsFileTest, FirstWriteCreatesTheFolderAndTheFile)
{
    EXPECT_TRUE(Store("Calculation/Subsampling", "7"));
    EXPECT_TRUE(Store("Build", "4936"));

    EXPECT_EQ(SettingsFile::UserFilePath(), UserFile());
    const std::string text = ReadBytes(UserFile());
    EXPECT_NE(text.find("[Calculation]\nSubsampling=7\n"), std::string::npos) << text;
    // rfind with position 0 only matches at the very start, so the key without a group must come
    // before any [group] header.
    EXPECT_EQ(text.rfind("Build=4936\n", 0), 0u) << "a value without a group is at the top: " << text;

    wxString value;
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Calculation/Subsampling", value));
    EXPECT_EQ(value, "7");
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Build", value));
    EXPECT_EQ(value, "4936");
}

TEST_F(SettingsFileTest, TheMachineWideFileAnswersWhatTheUserFileLacks)
{
    // The machine-wide file holds Subsampling and HammingR, and the user overrides only HammingR,
    // so the two reads come from different files.
    const std::string system_text = "Layout=$HOME/panes\n[Calculation]\nSubsampling=4\nHammingR=12\n";
    const std::string system_file = WriteSystemFile(system_text);
    Store("Calculation/HammingR", "30");

    wxString value;
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Calculation/Subsampling", value));
    EXPECT_EQ(value, "4");
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Calculation/HammingR", value));
    EXPECT_EQ(value, "30") << "the user's value wins";
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Layout", value));
    EXPECT_EQ(value, "$HOME/panes");
    EXPECT_EQ(ReadBytes(system_file), system_text) << "the machine-wide file is never written";
    EXPECT_EQ(ReadBytes(UserFile()).find("Subsampling"), std::string::npos)
        << "a value read from the machine-wide file is not copied into the user's";
}

TEST_F(SettingsFileTest, TextComesBackAsWritten)
{
    // Values with $ and % sequences, surrounding spaces, double quotes and a backslash must each
    // come back byte for byte after a flush and a fresh read.
    const wxString layout = "layout2|name=mtf;caption=MTF;state=2044|dock_size(5,0,0)=22|";
    for (const wxString& text : {layout, wxString("$HOME/${USER} %d"), wxString("  padded \"quoted\" \\ ")})
    {
        Store("Layout", text);
        wxString value;
        EXPECT_TRUE(SettingsFile(SystemDir()).Read("Layout", value));
        EXPECT_EQ(value, text);
    }
}

TEST_F(SettingsFileTest, AFailedWriteSaysSo)
{
    // XDG_CONFIG_HOME names a plain file: no folder can be made below it.
    WriteBytes(m_scratch.Path("not-a-folder"), "");
    setenv("XDG_CONFIG_HOME", m_scratch.Path("not-a-folder").c_str(), 1);
    SettingsFile file(SystemDir());
    EXPECT_TRUE(file.Write("Calculation/Subsampling", "7")); // kept in memory
    // Creating the folder below a plain file fails only when the values go to disk, and Flush
    // reports that as false.
    EXPECT_FALSE(file.Flush());
}

TEST_F(SettingsFileTest, WritesReachTheDiskTogetherWhenFlushed)
{
    SettingsFile file(SystemDir());
    file.Write("Calculation/Subsampling", "7");
    file.Write("Doc/m_level", "40");
    wxString value;
    EXPECT_TRUE(file.Read("Doc/m_level", value)) << "the object reads what it was given";
    EXPECT_EQ(value, "40");
    EXPECT_FALSE(std::filesystem::exists(UserFile())) << "nothing on disk before the flush";

    EXPECT_TRUE(file.Flush());
    const std::string text = ReadBytes(UserFile());
    EXPECT_NE(text.find("[Calculation]\nSubsampling=7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Doc]\nm_level=40\n"), std::string::npos) << text;
}

TEST_F(SettingsFileTest, AnObjectReadsTheFilesOnceWhenItIsMade)
{
    // Made before either file exists, so its reads stay false after both are written: it does not
    // read the disk again.
    const SettingsFile earlier(SystemDir());
    Store("Calculation/Subsampling", "7");
    WriteSystemFile("[Calculation]\nHammingR=12\n");
    wxString value;
    EXPECT_FALSE(earlier.Read("Calculation/Subsampling", value));
    EXPECT_FALSE(earlier.Read("Calculation/HammingR", value));
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Calculation/HammingR", value));
}

TEST_F(SettingsFileTest, AWholeConfigurationIsReadFromTheFileThatHoldsTheValue)
{
    WriteSystemFile("Layout=machine\n[Calculation]\nSubsampling=4\n");
    Store("Calculation/Subsampling", "7");
    const SettingsFile file(SystemDir());
    wxString value;
    // The user's file holds Subsampling, the machine-wide one only Layout; neither holds "none".
    EXPECT_TRUE(file.ReadSource("Calculation/Subsampling").Read("Calculation/Subsampling", &value));
    EXPECT_EQ(value, "7");
    // ReadSource hands back the configuration that holds the key, here the machine-wide one, whose
    // own Read then finds the value.
    EXPECT_TRUE(file.ReadSource("Layout").Read("Layout", &value));
    EXPECT_EQ(value, "machine");
    // The two results have the same address, so a key held by neither file gets the user's
    // configuration, the same object as for a key the user's file holds.
    EXPECT_EQ(&file.ReadSource("none"), &file.ReadSource("Calculation/Subsampling"));
}

TEST_F(SettingsFileTest, TheFileIsWrittenThroughItsLinksAndANewOneIsPrivate)
{
    namespace fs = std::filesystem;
    // With umask 022 a plain create would give 0644, so the expected 0600 for new files shows the
    // owner-only mode is set deliberately. The old umask is restored after the loop.
    const mode_t previous = umask(022);
    fs::create_directories(fs::path(UserFile()).parent_path());
    const std::string elsewhere = m_scratch.Path("elsewhere");
    fs::create_directories(elsewhere);
    const std::string pipe = m_scratch.Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each case replaces the user file's path with a symlink to its target.
    const auto link_to = [this](const std::string& target) { fs::create_symlink(target, UserFile()); };
    const struct
    {
        const char* name;
        std::function<void()> make; // what the user file's path is to name
        bool flushed;
        std::string holder;     // the file that then holds the values; empty for none
        unsigned permissions;   // its permissions
    } cases[] = {
        {"no file", [] {}, true, UserFile(), 0600},
        {"link to a file",
         [&] {
             WriteFileWithMode(elsewhere + "/settings.ini", "", 0640);
             link_to(elsewhere + "/settings.ini");
         },
         true, elsewhere + "/settings.ini", 0640},
        {"link to a file not made yet", [&] { link_to(elsewhere + "/new.ini"); }, true, elsewhere + "/new.ini", 0600},
        // Written in place, and the values are gone.
        {"link to a device", [&] { link_to("/dev/zero"); }, true, "", 0},
        {"link to a named pipe", [&] { link_to(pipe); }, false, "", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the previous case's link or file; fs::remove deletes the link itself, not what it
        // points to.
        fs::remove(UserFile());
        c.make();
        const bool link = fs::is_symlink(UserFile());
        EXPECT_EQ(Store("Calculation/Subsampling", "7"), c.flushed);
        // The value is written into the link's target instead of a new regular file replacing the
        // link.
        EXPECT_EQ(fs::is_symlink(UserFile()), link) << "a link stays a link";
        if (!c.holder.empty())
        {
            EXPECT_NE(ReadBytes(c.holder).find("[Calculation]\nSubsampling=7\n"), std::string::npos);
            EXPECT_EQ(testsupport::NodeOf(c.holder).permissions, c.permissions);
        }
    }
    umask(previous);
    // After the loop, the device and the pipe must still be what they were, not files put in their
    // place.
    EXPECT_EQ(testsupport::NodeOf("/dev/zero").type, static_cast<mode_t>(S_IFCHR));
    EXPECT_EQ(testsupport::NodeOf(pipe).type, static_cast<mode_t>(S_IFIFO));
    // elsewhere must hold only settings.ini and new.ini, with no other file left beside the
    // targets.
    EXPECT_EQ(testsupport::EntryCount(elsewhere), 2u) << "the two files and nothing else";
}

TEST_F(SettingsFileTest, TheFileKeepsItsAcl)
{
    std::filesystem::create_directories(std::filesystem::path(UserFile()).parent_path());
    WriteFileWithMode(UserFile(), "", 0600);
    // The user lets one other user read the settings.
    const std::string acl = testsupport::AclAttribute("u::rw,u:12345:r,g::-,m::r,o::-");
    if (!testsupport::SetAttribute(UserFile(), testsupport::kAccessAcl, acl))
        GTEST_SKIP() << "the file system of the temporary folder keeps no ACLs: " << std::strerror(errno);
    EXPECT_TRUE(Store("Calculation/Subsampling", "7"));
    EXPECT_NE(ReadBytes(UserFile()).find("[Calculation]\nSubsampling=7\n"), std::string::npos);
    EXPECT_EQ(testsupport::AttributeOf(UserFile(), testsupport::kAccessAcl), acl);
    // On a file with an ACL, the group permission bits show the mask, so owner rw plus mask r
    // reads as 0640.
    EXPECT_EQ(testsupport::NodeOf(UserFile()).permissions, 0640u) << "the ACL's mask as group bits";
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    namespace fs = std::filesystem;
    const std::string folder = fs::path(UserFile()).parent_path().string();
    fs::create_directories(folder);
    const std::string text = "[Calculation]\nHammingR=12\n";
    // 0200 lets the owner write the file but not read it.
    WriteFileWithMode(UserFile(), text, 0200);
    // Root reads any file: the user's own file, and the user writes it.
    if (testsupport::UnprivilegedUser::RunningAsRoot())
    {
        for (const std::string& open : {fs::path(m_home.Path()).parent_path().string(), m_home.Path(), folder})
            testsupport::OpenToEveryone(open);
        // Root ignores permission bits, so the folders are opened up and the file is handed to the
        // unprivileged user the test then runs as.
        ASSERT_EQ(chown(UserFile().c_str(), testsupport::UnprivilegedUser::kUser, testsupport::UnprivilegedUser::kGroup), 0);
    }
    {
        const testsupport::UnprivilegedUser user;
        // The flush fails, and the file keeps its text, because its existing values could not be
        // read first.
        EXPECT_FALSE(Store("Calculation/Subsampling", "7"));
    }
    // Makes the file readable again so its untouched text can be compared.
    chmod(UserFile().c_str(), 0600);
    EXPECT_EQ(ReadBytes(UserFile()), text);
}

TEST_F(SettingsFileTest, UserFileDefaultsToTheHomeConfigFolder)
{
    // An unset HOME counts as empty, so the expected path stays well defined.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The XDG Base Directory rules ignore an empty or relative XDG_CONFIG_HOME, so both values
    // fall back to $HOME/.config, just as an unset variable does.
    for (const char* config_home : {"", "relative/config"})
    {
        setenv("XDG_CONFIG_HOME", config_home, 1);
        EXPECT_EQ(SettingsFile::UserFilePath(), home + "/.config/Veltrane 2.xx Platform/settings.ini");
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::UserFilePath(), home + "/.config/Veltrane 2.xx Platform/settings.ini");
}

} // namespace
