/*
 * Checks that a UsersEnvironment object, while it lives, makes this process's environment the one
 * recorded by KeepUsersEnvironment, minus DESKTOP_STARTUP_ID, and that its end brings back the
 * program's later changes.
 */
#include "platform/users_environment.h"

#include "platform/tuned_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Entries = std::vector<std::string>;

TEST(UsersEnvironment, StandsInForThisProcesssOwnWhileItLives)
{
    setenv("VELTRANE_TEST_VALUE", "the user's", 1);
    // Set before the record is taken, so the record holds it, yet the test expects it left out.
    setenv("DESKTOP_STARTUP_ID", "the program's start", 1);
    Entries users = CurrentEnvironment();
    // Records the environment as users saw it; the changes below must come after it.
    KeepUsersEnvironment();
    // What the program and its toolkit change after that.
    setenv("VELTRANE_TEST_VALUE", "the program's", 1);
    setenv("VELTRANE_TEST_OWN", "1", 1);
    unsetenv("DESKTOP_STARTUP_ID");
    const Entries own = CurrentEnvironment();
    {
        const UsersEnvironment kept;
        // The user's, but for the start-up notice of the program's own start.
        users.erase(std::find(users.begin(), users.end(), "DESKTOP_STARTUP_ID=the program's start"));
        EXPECT_EQ(CurrentEnvironment(), users);
        EXPECT_STREQ(std::getenv("VELTRANE_TEST_VALUE"), "the user's");
        EXPECT_EQ(std::getenv("VELTRANE_TEST_OWN"), nullptr);
    }
    // Once it is gone, the process's own environment returns exactly, changes included.
    EXPECT_EQ(CurrentEnvironment(), own);
    // Cleared so later tests in this process do not see them.
    unsetenv("VELTRANE_TEST_VALUE");
    unsetenv("VELTRANE_TEST_OWN");
}

} // namespace
