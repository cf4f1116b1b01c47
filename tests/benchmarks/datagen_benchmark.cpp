// The data generator's run time for the whole data set: written afresh into
// an empty folder, and run again over files that are already up to date.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "resources/vg95_strings.h"
#include "tools/datagen/generator.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const char* name)
{
    // Each benchmark passes its own name and so gets its own folder under the temp directory;
    // clearing one leaves the other's files alone.
    return fs::temp_directory_path() / (std::string("vg95-datagen-benchmark-") + name);
}

void Prepare()
{
    // The last argument of 1 replaces a value the caller has already set, so Qt picks the
    // offscreen platform whatever the environment says.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    resources::InstallVg95StringTable();
}

void BM_GenerateAllFresh(benchmark::State& state)
{
    Prepare();
    const fs::path folder = Folder("fresh");
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the folder is kept out of the timing, and without it the second iteration would
        // find the first one's files in place.
        fs::remove_all(folder);
        state.ResumeTiming();
        const datagen::GeneratorResult result = datagen::GenerateAll(folder.string());
        if (!result.ok) state.SkipWithError("the generator failed");
        state.counters["files"] = result.written;
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_GenerateAllFresh)->Unit(benchmark::kMillisecond);

void BM_GenerateAllUnchanged(benchmark::State& state)
{
    Prepare();
    const fs::path folder = Folder("unchanged");
    fs::remove_all(folder);
    // This untimed run fills the folder, so the timed runs start from existing files.
    datagen::GenerateAll(folder.string());
    for (auto _ : state) {
        const datagen::GeneratorResult result = datagen::GenerateAll(folder.string());
        if (!result.ok || result.written != 0) state.SkipWithError("files were rewritten");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_GenerateAllUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
