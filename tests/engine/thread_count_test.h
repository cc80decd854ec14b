#pragma once

#include <gtest/gtest.h>
#include <omp.h>

// For tests that change the OpenMP thread count: puts the run time's default back after each.
class ThreadCountTest : public ::testing::Test
{
protected:
    void SetUp() override { m_default_threads = omp_get_max_threads(); }
    void TearDown() override { omp_set_num_threads(m_default_threads); }

private:
    int m_default_threads = 1;
};
