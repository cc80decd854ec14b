// The results list: row keys over the exact bytes of a row's numbers, duplicates refused,
// rows erased and cleared with their keys.
#include "table/results_list.h"

#include "digest.h"
#include "document/assertion_counter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Bytes of the key: 500 in all (nine 32-bit integers, 16 doubles and 13 triples from
// m_channel to m_vpos, then 4 x 4 bytes of camera fields and 2 x 4 bytes of picture size).
constexpr size_t kKeySize = 500;

// A row told apart from others by its MTF50.
ResultRecord Row(double mtf50, const char* name = "a.jpg")
{
    ResultRecord row;
    row.m_name = name;
    row.m_mtf50 = mtf50;
    return row;
}

std::vector<double> MTF50s(const CResultsList& list)
{
    std::vector<double> values;
    for (const ResultRecord& row : list.Rows())
        values.push_back(row.m_mtf50);
    return values;
}

} // namespace

TEST(RowKey, OfAnAllZeroRowIsTheDigestOf500ZeroBytes)
{
    // md5sum of 500 zero bytes
    EXPECT_EQ(CResultsList::GetKey(ResultRecord()), "49a47e24ec21818ece7bccb86e9ad880");
    ResultRecord channel3;
    channel3.m_channel = 3;
    // md5sum of 03 00 00 00 followed by 496 zero bytes
    EXPECT_EQ(CResultsList::GetKey(channel3), "80e3bf990b6177d3cd933a147b7d07cf");
}

// Each field enters at its offset as its little-endian bytes.
TEST(RowKey, TakesEachNumberAtItsPlaceInItsWidth)
{
    const struct
    {
        const char* field;
        void (*set)(ResultRecord&);
        size_t offset;
        std::string bytes;
    } cases[] = {
        {"m_left", [](ResultRecord& r) { r.m_left = -1; }, 4, "\xff\xff\xff\xff"},
        {"m_box_w", [](ResultRecord& r) { r.m_box_w = 0x01020304; }, 16, "\x04\x03\x02\x01"},
        {"m_dist_center", [](ResultRecord& r) { r.m_dist_center = 1.0; }, 20, std::string("\0\0\0\0\0\0\xf0\x3f", 8)},
        {"m_mtf50", [](ResultRecord& r) { r.m_mtf50 = 2.0; }, 76, std::string("\0\0\0\0\0\0\0\x40", 8)},
        {"m_lsf_moment.g", [](ResultRecord& r) { r.m_lsf_moment.g = 2.0; }, 92, std::string("\0\0\0\0\0\0\0\x40", 8)},
        {"m_mtf_level", [](ResultRecord& r) { r.m_mtf_level = 30; }, 156, std::string("\x1e\0\0\0", 4)},
        {"m_freq", [](ResultRecord& r) { r.m_freq = -2.0; }, 224, std::string("\0\0\0\0\0\0\0\xc0", 8)},
        {"m_rise_level", [](ResultRecord& r) { r.m_rise_level = 10; }, 328, std::string("\x0a\0\0\0", 4)},
        {"m_mtf_nyq_rgb.b", [](ResultRecord& r) { r.m_mtf_nyq_rgb.b = 1.0; }, 460,
         std::string("\0\0\0\0\0\0\xf0\x3f", 8)},
        {"m_hpos", [](ResultRecord& r) { r.m_hpos = -1; }, 468, "\xff\xff\xff\xff"},
        {"m_vpos", [](ResultRecord& r) { r.m_vpos = 1; }, 472, std::string("\x01\0\0\0", 4)},
        {"m_focal_length", [](ResultRecord& r) { r.m_focal_length = 1.0f; }, 476, std::string("\0\0\x80\x3f", 4)},
        {"m_exposure_den", [](ResultRecord& r) { r.m_exposure_den = 125; }, 480, std::string("\x7d\0\0\0", 4)},
        {"m_f_number", [](ResultRecord& r) { r.m_f_number = 2.0f; }, 484, std::string("\0\0\0\x40", 4)},
        {"m_iso", [](ResultRecord& r) { r.m_iso = 0x0102; }, 488, std::string("\x02\x01\0\0", 4)},
        {"m_width", [](ResultRecord& r) { r.m_width = 0x12345678; }, 492, "\x78\x56\x34\x12"},
        {"m_height", [](ResultRecord& r) { r.m_height = 4000; }, 496, std::string("\xa0\x0f\0\0", 4)},
    };
    for (const auto& c : cases)
    {
        ResultRecord row;
        c.set(row);
        std::string bytes(kKeySize, '\0');
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        EXPECT_EQ(CResultsList::GetKey(row), Digest(bytes)) << c.field;
    }
}

TEST(RowKey, LeavesOutTheNamesMakeAndModel)
{
    ResultRecord a = Row(0.25, "a.jpg");
    ResultRecord b = Row(0.25, "b.jpg");
    b.m_extra = "second";
    b.m_make = "Canon";
    b.m_model = "EOS";
    EXPECT_EQ(CResultsList::GetKey(a), CResultsList::GetKey(b));
    b.m_angle = 1e-300;
    EXPECT_NE(CResultsList::GetKey(a), CResultsList::GetKey(b));
}

TEST(ResultsList, AddsEachRowOnce)
{
    CResultsList list;
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_TRUE(list.Add(Row(0.1)));
    EXPECT_TRUE(list.Add(Row(0.2)));
    EXPECT_FALSE(list.Add(Row(0.1)));
    // Two images with the same numbers: only the first row is kept.
    EXPECT_FALSE(list.Add(Row(0.2, "other.jpg")));
    EXPECT_TRUE(list.Add(Row(0.3)));
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(MTF50s(list), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(list.Rows()[1].m_name, "a.jpg");
}

TEST(ResultsList, ErasesARowWithItsKey)
{
    CResultsList list;
    for (double mtf50 : {0.1, 0.2, 0.3})
        list.Add(Row(mtf50));
    EXPECT_TRUE(list.Erase(1));
    EXPECT_EQ(MTF50s(list), (std::vector<double>{0.1, 0.3}));
    EXPECT_TRUE(list.Add(Row(0.2))); // its key went with it
    EXPECT_EQ(MTF50s(list), (std::vector<double>{0.1, 0.3, 0.2}));
    {
        const AssertionCounter assertions;
        EXPECT_FALSE(list.Erase(3));
        EXPECT_EQ(assertions.Conditions().size(), 1u);
    }
    EXPECT_EQ(list.Size(), 3u);

    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_TRUE(list.Add(Row(0.1)));
}

TEST(ResultsList, TheProcessHasOneThatStartsEmpty)
{
    EXPECT_EQ(g_results.Size(), 0u);
}
