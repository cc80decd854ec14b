#include "platform/settings_file.h"

#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

using testsupport::ReadBytes;
using testsupport::WriteBytes;

class SettingsFileTest : public ::testing::Test
{
protected:
    std::string UserFile() const { return m_home.Path() + "/Veltrane 2.xx Platform/settings.ini"; }
    // The machine-wide folder of a test, in place of /etc/xdg.
    std::string SystemDir() const { return m_scratch.Path("xdg"); }
    std::string WriteSystemFile(const std::string& text) const
    {
        std::filesystem::create_directories(SystemDir() + "/Veltrane 2.xx Platform");
        const std::string path = SystemDir() + "/Veltrane 2.xx Platform/settings.ini";
        WriteBytes(path, text);
        return path;
    }

    testsupport::ScopedConfigHome m_home;
    testsupport::ScratchFolder m_scratch;
};

TEST_F(SettingsFileTest, ReadingAnEmptyStoreFindsNothingAndCreatesNothing)
{
    wxString value = "unchanged";
    EXPECT_FALSE(SettingsFile(SystemDir()).Read("Calculation/Subsampling", value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_FALSE(std::filesystem::exists(m_home.Path() + "/Veltrane 2.xx Platform"));
}

TEST_F(SettingsFileTest, FirstWriteCreatesTheFolderAndTheFile)
{
    EXPECT_TRUE(SettingsFile(SystemDir()).Write("Calculation/Subsampling", "7"));
    EXPECT_TRUE(SettingsFile(SystemDir()).Write("Build", "4936"));

    EXPECT_EQ(SettingsFile::UserFilePath(), UserFile());
    const std::string text = ReadBytes(UserFile());
    EXPECT_NE(text.find("[Calculation]\nSubsampling=7\n"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("Build=4936\n", 0), 0u) << "a value without a group is at the top: " << text;

    wxString value;
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Calculation/Subsampling", value));
    EXPECT_EQ(value, "7");
    EXPECT_TRUE(SettingsFile(SystemDir()).Read("Build", value));
    EXPECT_EQ(value, "4936");
}

TEST_F(SettingsFileTest, TheMachineWideFileAnswersWhatTheUserFileLacks)
{
    const std::string system_text = "Layout=$HOME/panes\n[Calculation]\nSubsampling=4\nHammingR=12\n";
    const std::string system_file = WriteSystemFile(system_text);
    SettingsFile(SystemDir()).Write("Calculation/HammingR", "30");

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
    const wxString layout = "layout2|name=mtf;caption=MTF;state=2044|dock_size(5,0,0)=22|";
    for (const wxString& text : {layout, wxString("$HOME/${USER} %d"), wxString("  padded \"quoted\" \\ ")})
    {
        SettingsFile(SystemDir()).Write("Layout", text);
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
    EXPECT_FALSE(SettingsFile(SystemDir()).Write("Calculation/Subsampling", "7"));
}

TEST_F(SettingsFileTest, UserFileDefaultsToTheHomeConfigFolder)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const char* config_home : {"", "relative/config"})
    {
        setenv("XDG_CONFIG_HOME", config_home, 1);
        EXPECT_EQ(SettingsFile::UserFilePath(), home + "/.config/Veltrane 2.xx Platform/settings.ini");
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::UserFilePath(), home + "/.config/Veltrane 2.xx Platform/settings.ini");
}

} // namespace
