#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include <unistd.h>

#include "run_state.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter.
    explicit RatioReporter(const std::vector<BenchmarkRatio>& ratios)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), m_ratios(ratios)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!RunWasMeasured(run)) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            // With --benchmark_report_aggregates_only only the aggregates come.
            if (run.run_type == Run::RT_Iteration)
                m_times[name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                m_medians[name] = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const BenchmarkRatio& ratio : m_ratios) {
            double time, anchor;
            if (!Median(ratio.name, time) || !Median(ratio.anchor, anchor)) continue;
            char line[300];
            std::snprintf(line, sizeof line, "%s: %.2fx the time of %s (%.2fx its speed)\n", ratio.name.c_str(),
                          time / anchor, ratio.anchor.c_str(), anchor / time);
            GetOutputStream() << line;
        }
    }

private:
    bool Median(const std::string& name, double& median)
    {
        auto reported = m_medians.find(name);
        if (reported != m_medians.end()) {
            median = reported->second;
            return median > 0;
        }
        auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty()) return false;
        std::vector<double>& times = found->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        return median > 0;
    }

    std::vector<BenchmarkRatio> m_ratios;
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

}  // namespace

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
