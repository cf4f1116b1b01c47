// What a benchmark run's report says of the run itself, the same against
// every release of Google Benchmark we build with.
#pragma once

#include <benchmark/benchmark.h>

// False when the run stopped before it was measured (an error, or a skip
// where the library has them): its times mean nothing.
bool RunWasMeasured(const benchmark::BenchmarkReporter::Run& run);
