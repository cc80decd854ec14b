/*
 * Stores the first exception any thread reports, under a named critical section; Rethrow rethrows
 * it, if there is one.
 */
#include "engine/parallel_errors.h"

void ParallelErrors::Keep(std::exception_ptr error) noexcept
{
#pragma omp critical(parallel_errors)
    if (!mp_first)
        mp_first = error;
}

void ParallelErrors::Rethrow() const
{
    if (mp_first)
        std::rethrow_exception(mp_first);
}
