#include "document/exif_data.h"

#include "exif_fixture.h"
#include "exif_load.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace
{

// Files are outside input: every cut and every damage of a valid block must read without
// a crash, a hang or a huge allocation (the sanitizers watch each load).
class ExifFuzzTest : public ::testing::TestWithParam<bool>
{
};

// How many fields of a record are set.
int FieldsRead(const CExifData& exif)
{
    std::istringstream read(Describe(exif)), empty(Describe(CExifData()));
    std::string a, b;
    int count = 0;
    while (read >> a && empty >> b)
        count += a != b;
    return count;
}

TEST_P(ExifFuzzTest, EveryTruncationReadsWhatItHolds)
{
    const std::string jpeg = CameraBlock(GetParam()).Jpeg();
    int fields = 0;
    for (size_t size = 0; size < jpeg.size(); ++size)
    {
        const int now = FieldsRead(LoadExifFrom(jpeg.substr(0, size)));
        EXPECT_GE(now, fields) << "a longer file never gives less, at size " << size;
        fields = now;
    }
    // Past the end of the block's data nothing is missing any more.
    EXPECT_EQ(Describe(LoadExifFrom(jpeg.substr(0, jpeg.size() - 8))), kCameraDescription);
}

TEST_P(ExifFuzzTest, RandomByteFlipsNeverCrash)
{
    const ExifBlock block = CameraBlock(GetParam());
    const std::string jpeg = block.Jpeg();
    std::mt19937 random(GetParam() ? 20240611u : 19700101u);
    // Flips land in the EXIF block, where the counts and offsets are.
    std::uniform_int_distribution<size_t> position(block.TiffStart(), jpeg.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255), flips(1, 6);
    for (int round = 0; round < 4000; ++round)
    {
        std::string damaged = jpeg;
        for (int i = flips(random); i > 0; --i)
            damaged[position(random)] = static_cast<char>(byte(random));
        LoadExifFrom(damaged);
    }
}

INSTANTIATE_TEST_SUITE_P(LittleAndBigEndian, ExifFuzzTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BigEndian" : "LittleEndian"; });

} // namespace
