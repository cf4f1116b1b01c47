// The program's start-up time: from the start of main to the end of the main
// frame's first paint, less the time message boxes stood waiting for an
// answer. With VG95_STARTUP_TIME set in the environment the program prints
// it on standard output once the frame has painted, and ends.
#pragma once

namespace platform {

// The first thing main does.
void MarkProgramStart();

namespace detail {

// Time a message box stood open, in milliseconds.
void AddMessageBoxWait(double ms);
// The end of each paint of the main frame's client area; true once, after
// the first, when the time was asked for and printed: the program then ends.
bool FramePainted();

}  // namespace detail

}  // namespace platform
