/*
 * Strips the benchmark library's flags, then allows only the program name and one IMAGE.
 */
#include "image_bench_arguments.h"

#include <benchmark/benchmark.h>

#include <cstdio>

bool TakeImageBenchArguments(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc <= 2)
        return true;
    std::fprintf(stderr, "usage: %s [IMAGE] [--benchmark_min_time=SECONDS]\n", argv[0]);
    return false;
}
