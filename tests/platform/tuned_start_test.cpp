#include "platform/tuned_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Entries = std::vector<std::string>;

const char kHugePages[] = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
const char kPassiveWait[] = "OMP_WAIT_POLICY=passive";
const char kSetBoth[] = "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:OMP_WAIT_POLICY";
const char kSetTunables[] = "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES";

TEST(TunedEnvironment, AddsWhatIsMissingNotesItAndKeepsTheRestInOrder)
{
    const struct
    {
        Entries environment;
        Entries tuned;
    } cases[] = {
        {{}, {kHugePages, kPassiveWait, kSetBoth}},
        {{"PATH=/bin", "HOME=/root"}, {"PATH=/bin", "HOME=/root", kHugePages, kPassiveWait, kSetBoth}},
        // Another tunable of the user's: ours follows it in the same variable, and the user's
        // value is noted to be put back.
        {{"GLIBC_TUNABLES=glibc.malloc.check=3", "A=1"},
         {"GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.hugetlb=1", "A=1", kPassiveWait,
          "VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=glibc.malloc.check=3", kSetBoth}},
        // Set but empty is the user's value too.
        {{"GLIBC_TUNABLES="}, {kHugePages, kPassiveWait, "VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=", kSetBoth}},
        // Only the exact name counts.
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlbx=0"},
         {"GLIBC_TUNABLES=glibc.malloc.hugetlbx=0:glibc.malloc.hugetlb=1", kPassiveWait,
          "VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=glibc.malloc.hugetlbx=0", kSetBoth}},
        {{"MY_GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY_X=active"},
         {"MY_GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY_X=active", kHugePages, kPassiveWait, kSetBoth}},
        // An entry without "=" is no variable: kept, and nothing for the lookups.
        {{"GLIBC_TUNABLES", "OMP_WAIT_POLICY"}, {"GLIBC_TUNABLES", "OMP_WAIT_POLICY", kHugePages, kPassiveWait, kSetBoth}},
        // Any OpenMP wait setting of the user's decides, even an empty one.
        {{"OMP_WAIT_POLICY="}, {"OMP_WAIT_POLICY=", kHugePages, kSetTunables}},
        {{"GOMP_SPINCOUNT=1000"}, {"GOMP_SPINCOUNT=1000", kHugePages, kSetTunables}},
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=0"},
         {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", kPassiveWait, "VELTRANE_LAUNCHER_SET=OMP_WAIT_POLICY"}},
        // The user's own note is changed in place and noted with its value, and so is a user's
        // variable under the name of a kept value.
        {{"A=1", "VELTRANE_LAUNCHER_SET=HOME"},
         {"A=1", "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:OMP_WAIT_POLICY:VELTRANE_LAUNCHER_SET", kHugePages,
          kPassiveWait, "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_SET=HOME"}},
        {{"VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=mine", "GLIBC_TUNABLES=glibc.malloc.check=3", kPassiveWait},
         {"VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=glibc.malloc.check=3",
          "GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.hugetlb=1", kPassiveWait,
          "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=mine",
          "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES"}},
        // Beside a setting added fresh, which the program takes out again, a user's variable
        // under the kept value's name would be read as the value to put back: it is taken out
        // and kept in its turn.
        {{"VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=mine", "A=1"},
         {"A=1", kHugePages, kPassiveWait, "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=mine",
          "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES:OMP_WAIT_POLICY"}},
        {{"VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY=a", "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY=b"},
         {"VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY=a", kHugePages, kPassiveWait,
          "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY=b",
          "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:OMP_WAIT_POLICY:VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY:"
          "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY"}},
        // No setting is missing, but the note is the user's.
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active", "VELTRANE_LAUNCHER_SET=x"},
         {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active",
          "VELTRANE_LAUNCHER_SET=VELTRANE_LAUNCHER_SET", "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_SET=x"}},
        // What the launcher gives the program, run through the launcher once more: its note is
        // the user's now.
        {{"PATH=/bin", kHugePages, kPassiveWait, kSetBoth},
         {"PATH=/bin", kHugePages, kPassiveWait, "VELTRANE_LAUNCHER_SET=VELTRANE_LAUNCHER_SET",
          "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:OMP_WAIT_POLICY"}},
        // The first of two is the one the program reads back and puts back: only it changes.
        {{"GLIBC_TUNABLES=glibc.malloc.check=3", "GLIBC_TUNABLES=glibc.malloc.check=0", kPassiveWait},
         {"GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.hugetlb=1", "GLIBC_TUNABLES=glibc.malloc.check=0",
          kPassiveWait, "VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=glibc.malloc.check=3", kSetTunables}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TunedEnvironment(c.environment), c.tuned) << ::testing::PrintToString(c.environment);
}

TEST(TunedEnvironment, NothingChangesWhenNoSettingIsMissing)
{
    const std::vector<Entries> cases = {
        {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"},
        {"GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.hugetlb=2", "GOMP_SPINCOUNT=1000"},
        {"GLIBC_TUNABLES=glibc.malloc.hugetlb", "OMP_WAIT_POLICY=passive", "PATH=/bin"},
    };
    for (const Entries& environment : cases)
        EXPECT_EQ(TunedEnvironment(environment), environment) << ::testing::PrintToString(environment);
}

TEST(CurrentEnvironment, HoldsAVariableSetInThisProcess)
{
    setenv("VELTRANE_TEST_ENTRY", "a=b c", 1);
    const Entries entries = CurrentEnvironment();
    unsetenv("VELTRANE_TEST_ENTRY");
    EXPECT_NE(std::find(entries.begin(), entries.end(), "VELTRANE_TEST_ENTRY=a=b c"), entries.end());
}

} // namespace
