#pragma once

#include <exception>

// Carries an exception out of an OpenMP loop: one may leave neither a parallel region nor
// a critical section, so the code that may throw runs through Run, and the thread that
// started the loop calls Rethrow after it. The first exception caught is rethrown.
class ParallelErrors
{
public:
    template <class Body>
    void Run(Body&& body) noexcept
    {
        try
        {
            body();
        }
        catch (...)
        {
            Keep(std::current_exception());
        }
    }

    void Rethrow() const;

private:
    void Keep(std::exception_ptr error) noexcept;

    std::exception_ptr mp_first;
};
