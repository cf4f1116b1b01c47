// A benchmark main that prints, below the usual table, each benchmark's
// processor time against an anchor measured in the same run (with
// --benchmark_repetitions, the medians of the repetitions).
#pragma once

#include <string>
#include <vector>

struct BenchmarkRatio {
    std::string name;    // "BM_Name" or "BM_Name/argument"
    std::string anchor;  // the benchmark it is set against
};

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios);
