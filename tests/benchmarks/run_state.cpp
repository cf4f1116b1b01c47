#include "run_state.h"

namespace {

// Google Benchmark 1.8 replaced the run's `error_occurred` by `skipped` (an
// error or a skip); whichever member the installed release has is read.
template <typename Run>
auto Stopped(const Run& run, int) -> decltype(static_cast<bool>(run.skipped))
{
    return static_cast<bool>(run.skipped);
}

template <typename Run>
auto Stopped(const Run& run, long) -> decltype(static_cast<bool>(run.error_occurred))
{
    return run.error_occurred;
}

}  // namespace

bool RunWasMeasured(const benchmark::BenchmarkReporter::Run& run) { return !Stopped(run, 0); }
