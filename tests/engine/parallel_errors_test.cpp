/*
 * Checks that an exception thrown inside an OpenMP loop body passed to ParallelErrors::Run is held
 * while the other iterations go on, and is thrown again on the calling thread only when Rethrow is
 * called after the loop.
 */
#include "engine/parallel_errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>

TEST(ParallelErrors, AnExceptionInALoopReachesTheCallingThread)
{
    // Atomic because up to four threads increment it at once.
    std::atomic<int> done{0};
    ParallelErrors errors;
#pragma omp parallel for schedule(static) num_threads(4)
    for (int i = 0; i < 64; ++i)
    {
        errors.Run([&] {
            if (i == 37)
                throw std::bad_alloc();
            ++done;
        });
    }
    // The other iterations still ran; the failure comes out after the loop.
    EXPECT_EQ(done.load(), 63);
    EXPECT_THROW(errors.Rethrow(), std::bad_alloc);
}

TEST(ParallelErrors, NothingThrownNothingRethrown)
{
    ParallelErrors errors;
    errors.Run([] {});
    EXPECT_NO_THROW(errors.Rethrow());
}
