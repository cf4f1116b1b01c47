/*
 * Renders the effect files named by the effect table, and a fixed run of music tracks, into WAV
 * files in the run folder. It first gathers one job per file, then lets a few threads render them
 * into memory, and writes only after they have all been joined. An effect is played from a score
 * if the scores folder holds one of its name, and otherwise from a recipe.
 */
#include "tools/soundgen/generator.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "base/effect_table.h"
#include "tools/datagen/picture_files.h"
#include "tools/soundgen/effects.h"
#include "tools/soundgen/music.h"
#include "tools/soundgen/synth.h"

namespace soundgen {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text)
{
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool ReadScore(const fs::path& path, Score* score)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseScore(text.str(), score, &error)) {
        std::fprintf(stderr, "%s: %s\n", path.string().c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

Result GenerateSounds(const std::string& runFolder, const std::string& scoresFolder)
{
    // Each sound is a job; the jobs render side by side and are written in order.
    struct Job {
        Job(std::string f, std::function<bool(Signal*)> r) : file(std::move(f)), render(std::move(r)) {}
        std::string file;
        std::function<bool(Signal*)> render;
        Signal signal;
        bool ok = false;
    };
    std::vector<Job> jobs;

    // Each effect file once, as long as its longest row.
    std::map<std::string, std::pair<std::string, int>> files;  // lower-case name -> name, milliseconds
    for (const EffectEntry* row = EffectTable; row->id != 0; ++row) {
        const std::string name = datagen::Output::FileNameOf(static_cast<unsigned>(row->id));
        auto& file = files[Lower(name)];
        if (file.first.empty()) file.first = name;
        // Rows that name the same file, whatever the case, are merged under the first spelling:
        // rows of 800 and 1200 ms give one file of 1200 ms.
        file.second = std::max(file.second, row->duration);
    }
    for (const auto& entry : files) {
        const std::string file = entry.second.first;
        const std::string base = fs::path(file).stem().string();
        const double seconds = entry.second.second / 1000.0;
        const fs::path scorePath = fs::path(scoresFolder) / (Lower(base) + ".txt");
        if (fs::exists(scorePath)) {
            // The captures are copies because the job runs after this pass of the loop has ended
            // and its locals are gone.
            jobs.emplace_back(file, [scorePath, seconds, base](Signal* out) {
                                Score score;
                                if (!ReadScore(scorePath, &score)) return false;
                                // The table's duration replaces the score's own length; the music
                                // tracks below keep theirs.
                                score.seconds = seconds;
                                *out = RenderScore(score, SeedOf(base));
                                return true;
                            });
        } else {
            jobs.emplace_back(file, [file, base, seconds](Signal* out) {
                                if (SynthesizeEffect(Upper(base), seconds, out)) return true;
                                std::fprintf(stderr, "%s: no score and no recipe\n", file.c_str());
                                return false;
                            });
        }
    }
    for (int track = 2; track <= 18; ++track) {
        char name[16];
        std::snprintf(name, sizeof name, "track%02d", track);
        const fs::path scorePath = fs::path(scoresFolder) / (std::string(name) + ".txt");
        const std::string seedName = name;
        jobs.emplace_back("cdaudio/" + Upper(name) + ".WAV", [scorePath, seedName](Signal* out) {
                            Score score;
                            if (!ReadScore(scorePath, &score)) return false;
                            *out = RenderScore(score, SeedOf(seedName));
                            return true;
                        });
    }

    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, which touches only that job. The
        // vector must not grow while the workers run.
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].ok = jobs[i].render(&jobs[i].signal);
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0, which the clamp turns into 1; 6 gives 3, and 16 is held
    // to 4. The calling thread is one of them, so the loop below starts at 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    datagen::Output out(runFolder, "");
    Result result;
    for (const Job& job : jobs) {
        // A failed render or write clears ok but does not stop the loop, so the remaining files
        // are still written.
        if (!job.ok || !out.WriteFile(job.file, WaveFileBytes(job.signal))) result.ok = false;
    }
    result.written = out.Written();
    result.unchanged = out.Unchanged();
    return result;
}

}  // namespace soundgen
