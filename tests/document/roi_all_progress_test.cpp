// The automatic detection's progress as the status line shows it.
#include "document/roi_all_progress.h"

#include "support/document/recording_host.h"

#include <gtest/gtest.h>

TEST(ROIAllProgress, ShowsThePositionAsAShareOfTheRange)
{
    RecordingHost host;
    CROI_ALL_Progress progress(&host);
    progress.SetRange(8);
    progress.SetPosition(2, "Scanning");
    progress.SetPositionFormat(8, "Scanning, found %d ROI", 5);
    ASSERT_EQ(host.progress.size(), 2u);
    EXPECT_EQ(host.progress[0].fraction, 0.25f);
    EXPECT_EQ(host.progress[0].text, "Scanning");
    EXPECT_EQ(host.progress[1].fraction, 1.0f);
    EXPECT_EQ(host.progress[1].text, "Scanning, found 5 ROI");
}

// An image too small for a single step of the scan has a range of 0: its progress is 0,
// never the NaN of 0 / 0 or the infinity of 1 / 0.
TEST(ROIAllProgress, ARangeOfZeroShowsNoProgress)
{
    RecordingHost host;
    CROI_ALL_Progress progress(&host);
    progress.SetRange(0);
    progress.SetPosition(0, "Finalizing...");
    progress.SetPositionFormat(1, "Finished, found %d ROI", 0);
    ASSERT_EQ(host.progress.size(), 2u);
    EXPECT_EQ(host.progress[0].fraction, 0.0f);
    EXPECT_EQ(host.progress[1].fraction, 0.0f);
}
