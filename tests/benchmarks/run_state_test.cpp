// The adapter against the installed Google Benchmark: the runs come from the
// library itself, so the member it reads is the one the library sets.
#include "run_state.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) measured[run.run_name.function_name] = RunWasMeasured(run);
    }

    std::map<std::string, bool> measured;
};

void Counts(benchmark::State& state)
{
    int count = 0;
    for (auto _ : state) benchmark::DoNotOptimize(++count);
}

void StopsWithAnError(benchmark::State& state)
{
    state.SkipWithError("no input");
    for (auto _ : state) {
    }
}

TEST(BenchmarkRunStateTest, OnlyARunThatEndedWithoutAnErrorWasMeasured)
{
    benchmark::RegisterBenchmark("Counts", Counts)->Iterations(3);
    benchmark::RegisterBenchmark("StopsWithAnError", StopsWithAnError)->Iterations(3);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::map<std::string, bool> expected{{"Counts", true}, {"StopsWithAnError", false}};
    EXPECT_EQ(reporter.measured, expected);
}

}  // namespace
