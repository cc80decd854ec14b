// Readers open only regular files, and never wait to find out.
#include "platform/regular_file.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{

using testsupport::ScratchFolder;

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileOpensAndNothingWaits)
{
    ScratchFolder folder;
    testsupport::WriteBytes(folder.Path("chart.png"), "bytes");
    fs::create_symlink(folder.Path("chart.png"), folder.Path("link.png"));
    // A pipe nobody writes to: opening it for reading would wait for a writer.
    ASSERT_EQ(mkfifo(folder.Path("pipe.png").c_str(), 0600), 0);
    fs::create_directory(folder.Path("folder.png"));
    // A device that is read without end, named like an image.
    fs::create_symlink("/dev/zero", folder.Path("zero.png"));
    const struct
    {
        const char* name;
        bool opens;
    } cases[] = {
        {"chart.png", true}, {"link.png", true},    {"pipe.png", false},
        {"folder.png", false}, {"zero.png", false}, {"missing.png", false},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.Path(c.name);
        EXPECT_EQ(IsRegularFile(path.c_str()), c.opens) << c.name;
        std::FILE* file = OpenRegularFileForReading(path.c_str());
        EXPECT_EQ(file != nullptr, c.opens) << c.name;
        if (!file)
            continue;
        char bytes[8] = {};
        EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file), 5u) << "read as a blocking file is";
        std::fclose(file);
    }
}

} // namespace
