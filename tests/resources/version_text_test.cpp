/*
 * Checks the product title and the full version text, which adds build and platform.
 */
#include "resources/version_text.h"

#include <gtest/gtest.h>

TEST(VersionText, NamesTheProductVersionBuildAndPlatform)
{
    EXPECT_EQ(GetProductTitle(), "Veltrane 2.13 Platform");
    EXPECT_EQ(GetVersionText(), "Veltrane 2.13 Platform (build 4936) for Linux");
}
