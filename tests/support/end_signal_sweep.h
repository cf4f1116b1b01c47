// The moments a program that has taken an end signal is sent the next one
// at: a sweep over the whole of its end (0 to 200 ms after the first was
// taken), each pair of SIGTERM and SIGHUP in turn. Any moment must end the
// program in order; a moment that didn't would show only at some delays,
// on some runs.
//
// By default the steps are 20 ms apart, one run each. VG95_END_SWEEP gives
// other steps and runs, as "STEP_MS,RUNS" ("5,5": every 5 ms, five runs a
// step, for a sweep by hand).
//
// The sweeps themselves start the program afresh for each run in a place of
// its own, a Place made of the arguments given: its `folder` (a TempFolder,
// the program's current folder), its `runtime` folder, `Up()` (once the
// program is up) and `ExpectEndedInOrder(status)` (the end it checks).
#pragma once

#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/started_program.h"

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

// One run: the program started in a place of its own and sent `first` once
// up; once it has taken that, `rest` sends what follows and gives the end's
// wait status, which the place checks. Whether the run got as far as its
// end (a sweep goes on after an end that failed its check, not after a
// program that didn't start, come up or take the signal).
template <typename Place, typename... PlaceArguments>
bool EndAfterASignal(const char* program, int first, const std::function<int(StartedProgram&)>& rest,
                     const PlaceArguments&... arguments)
{
    bool ending = false;
    [&] {
        Place place(arguments...);
        StartedProgram started(program, place.folder.Path(), place.runtime);
        ASSERT_TRUE(started.Started());
        ASSERT_TRUE(place.Up());
        started.Signal(first);
        ASSERT_TRUE(started.WaitUntilTaken(first));
        ending = true;
        place.ExpectEndedInOrder(rest(started));
    }();
    return ending;
}

// The program sent the first signal of each moment once up, and the second
// at its delay after the first was taken.
template <typename Place, typename... PlaceArguments>
void SweepASecondEndSignal(const char* program, const PlaceArguments&... arguments)
{
    for (const EndSignalMoment& moment : EndSignalSweep()) {
        SCOPED_TRACE(moment.Describe());
        const auto second = [&moment](StartedProgram& started) {
            std::this_thread::sleep_for(moment.delay);
            started.Signal(moment.second);
            return started.WaitForEnd(std::chrono::seconds(60));
        };
        if (!EndAfterASignal<Place>(program, moment.first, second, arguments...)) return;
    }
}

// The program sent SIGTERM or SIGHUP once up, then a hangup's SIGHUPs
// throughout its end: each one sent once it has taken the one before, until
// it has ended.
template <typename Place, typename... PlaceArguments>
void SweepHangupsThroughTheEnd(const char* program, const PlaceArguments&... arguments)
{
    for (const int first : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(first));
        const auto hangups = [](StartedProgram& started) { return started.SignalUntilEnded(SIGHUP); };
        if (!EndAfterASignal<Place>(program, first, hangups, arguments...)) return;
    }
}

}  // namespace testing_support
