// The moments a program that has taken an end signal is sent the next one
// at: a sweep over the whole of its end (0 to 200 ms after the first was
// taken), each pair of SIGTERM and SIGHUP in turn. Any moment must end the
// program in order; a moment that didn't would show only at some delays,
// on some runs.
//
// By default the steps are 20 ms apart, one run each. VG95_END_SWEEP gives
// other steps and runs, as "STEP_MS,RUNS" ("5,5": every 5 ms, five runs a
// step, for a sweep by hand).
#pragma once

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

struct EndSignalMoment {
    int first;
    int second;
    std::chrono::milliseconds delay;  // from the first's being taken

    std::string Describe() const
    {
        return std::string(strsignal(first)) + ", " + strsignal(second) + " " + std::to_string(delay.count()) +
               " ms after";
    }
};

inline std::vector<EndSignalMoment> EndSignalSweep(int lastMs = 200)
{
    int stepMs = 20;
    int runs = 1;
    if (const char* sweep = std::getenv("VG95_END_SWEEP")) {
        const std::string text = sweep;
        const size_t comma = text.find(',');
        stepMs = std::max(1, std::atoi(text.c_str()));
        if (comma != std::string::npos) runs = std::max(1, std::atoi(text.c_str() + comma + 1));
    }
    const int pairs[][2] = {{SIGTERM, SIGTERM}, {SIGHUP, SIGHUP}, {SIGTERM, SIGHUP}, {SIGHUP, SIGTERM}};
    std::vector<EndSignalMoment> moments;
    int turn = 0;
    for (int ms = 0; ms <= lastMs; ms += stepMs) {
        for (int run = 0; run < runs; ++run, ++turn) {
            const auto& pair = pairs[turn % std::size(pairs)];
            moments.push_back({pair[0], pair[1], std::chrono::milliseconds(ms)});
        }
    }
    return moments;
}

}  // namespace testing_support
