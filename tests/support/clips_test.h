#pragma once

#include "support/test_clips.h"

#include <gtest/gtest.h>

#include <string>

// Tests on clips, which are made once per test suite by the first test that needs them.
// Without the ffmpeg command there are no clips and every test is skipped.
class ClipsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (TestClips::HaveFfmpeg())
            sp_clips = new TestClips;
    }

    static void TearDownTestSuite()
    {
        delete sp_clips;
        sp_clips = nullptr;
    }

    void SetUp() override
    {
        if (!sp_clips)
            GTEST_SKIP() << "the ffmpeg command is not installed: no clips to play";
    }

    static TestClips& Clips() { return *sp_clips; }

    static std::string Path(const ClipFormat& format) { return sp_clips->Clip(format); }

    inline static TestClips* sp_clips = nullptr;
};
