// The main of the benchmarks that run the game's own code: the game's
// strings installed, and the window system offscreen (the wait cursor needs
// one; no screen is needed) unless the caller chose another, and ended
// before the program does.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/window_system_end.h"
#include "resources/vg95_strings.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    resources::InstallVg95StringTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::EndWindowSystem();
    return 0;
}
