// The results grid's data source: the cell texts and labels it reads from g_results.
#include "table/measurements_grid_table.h"

#include "document/assertion_counter.h"
#include "table/results_list.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Empties the process's results list before and after each test.
class MeasurementsGridTable : public testing::Test
{
protected:
    void SetUp() override { g_results.Clear(); }
    void TearDown() override { g_results.Clear(); }

    CMeasurementsGridTable m_table;
};

// Every shown value chosen away from a rounding tie, so that "%.1f" of it is plain to read.
ResultRecord MeasuredRow()
{
    ResultRecord row;
    row.m_name = wxString::FromUTF8("Müller chart 01.jpg");
    row.m_box_w = 120;
    row.m_box_h = 80;
    row.m_dist_center = 0.46;
    row.m_angle = -3.04;
    row.m_ca = 1.26;
    row.m_mtf50_lph = 1234.56;
    row.m_rise_ph = 987.44;
    row.m_noise_sh = 2.71;
    row.m_noise_hi = 0.04;
    row.m_mtf_nyq = 12.349;
    return row;
}

} // namespace

TEST_F(MeasurementsGridTable, AnEmptyListHasNoRowsAndTheNineColumns)
{
    EXPECT_EQ(m_table.GetNumberRows(), 0);
    EXPECT_EQ(m_table.GetNumberCols(), 9);
    const char* const labels[] = {"ROI(WxH)",    "ROI pos",   "ROI angle", "CA",         "MTF50",
                                  "10-90% rise", "Noise(sh)", "Noise(hi)", "MTF at Nyq."};
    for (int col = 0; col < 9; ++col)
        EXPECT_EQ(m_table.GetColLabelValue(col), labels[col]) << "column " << col;
}

// The texts are "%dx%d" of width and height, then "%.1f" of each value, worked out by hand;
// "ROI pos" is the stored fraction of the half diagonal, not a percentage.
TEST_F(MeasurementsGridTable, ShowsARowsFiguresInTheirFormats)
{
    ASSERT_TRUE(g_results.Add(MeasuredRow()));
    ASSERT_EQ(m_table.GetNumberRows(), 1);
    const char* const texts[] = {"120x80", "0.5", "-3.0", "1.3", "1234.6", "987.4", "2.7", "0.0", "12.3"};
    for (int col = 0; col < 9; ++col)
    {
        EXPECT_EQ(m_table.GetValue(0, col), texts[col]) << "column " << col;
        EXPECT_FALSE(m_table.IsEmptyCell(0, col)) << "column " << col;
    }
    EXPECT_EQ(m_table.GetRowLabelValue(0), wxString::FromUTF8("Müller chart 01.jpg"));
}

// A figure without a value (the rises per height of a rise of 0, the noise of a channel
// without contrast) leaves its cell empty, as the exports leave theirs.
TEST_F(MeasurementsGridTable, AFigureWithoutAValueLeavesItsCellEmpty)
{
    ResultRecord row = MeasuredRow();
    row.m_mtf50_lph = -std::numeric_limits<double>::infinity();
    row.m_rise_ph = std::numeric_limits<double>::infinity();
    row.m_noise_sh = std::numeric_limits<double>::quiet_NaN();
    row.m_noise_hi = -std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(g_results.Add(row));
    const char* const texts[] = {"120x80", "0.5", "-3.0", "1.3", "", "", "", "", "12.3"};
    for (int col = 0; col < 9; ++col)
        EXPECT_EQ(m_table.GetValue(0, col), texts[col]) << "column " << col;
}

TEST_F(MeasurementsGridTable, ReadsTheListAsItIsNow)
{
    ResultRecord first = MeasuredRow();
    ResultRecord second = MeasuredRow();
    second.m_name = "second.png";
    second.m_box_w = 64;
    g_results.Add(first);
    g_results.Add(second);
    EXPECT_EQ(m_table.GetNumberRows(), 2);
    EXPECT_EQ(m_table.GetValue(1, 0), "64x80");
    EXPECT_EQ(m_table.GetRowLabelValue(1), "second.png");

    g_results.Erase(0);
    EXPECT_EQ(m_table.GetNumberRows(), 1);
    EXPECT_EQ(m_table.GetValue(0, 0), "64x80");
}

// A repaint between a change of the list and the grid's notification asks for rows the list
// no longer has.
TEST_F(MeasurementsGridTable, AnswersEmptyTextsPastTheEndOfTheList)
{
    g_results.Add(MeasuredRow());
    for (int row : {1, 2, 5000, -1})
    {
        EXPECT_EQ(m_table.GetRowLabelValue(row), "") << "row " << row;
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(m_table.GetValue(row, col), "") << "row " << row << ", column " << col;
    }
}

TEST_F(MeasurementsGridTable, ColumnsOutsideTheTable)
{
    g_results.Add(MeasuredRow());
    EXPECT_EQ(m_table.GetValue(0, CMeasurementsGridTable::COL_MAX), "COL_MAX");
    EXPECT_EQ(m_table.GetColLabelValue(CMeasurementsGridTable::COL_MAX), "");

    const AssertionCounter assertions;
    EXPECT_EQ(m_table.GetValue(0, 10), "");
    EXPECT_EQ(m_table.GetValue(0, -1), "");
    EXPECT_EQ(assertions.Conditions().size(), 2u);
}

TEST_F(MeasurementsGridTable, TheSettersChangeNothing)
{
    g_results.Add(MeasuredRow());
    const AssertionCounter assertions;
    m_table.SetValue(0, 0, "1x1");
    m_table.SetColLabelValue(0, "width");
    EXPECT_EQ(assertions.Conditions().size(), 2u);
    EXPECT_EQ(m_table.GetValue(0, 0), "120x80");
    EXPECT_EQ(m_table.GetColLabelValue(0), "ROI(WxH)");
    EXPECT_EQ(g_results.Rows().front().m_box_w, 120);
}
