// Shared by platform's own sources: the Qt application behind the program and
// the loops of our own that run on it. Not for the game's folders.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/win_types.h"
#include "platform/window_messages.h"

class QObject;

namespace platform::detail {

// Creates the window system's application object once; the first call's
// arguments (the program's command line) are kept for its whole life.
void EnsureApplication(int argc = 0, char** argv = nullptr);

// Deletes the object once control is back in the event loop (a handler of
// it may be running), or at the end of the window system at the latest
// (window_system_end.h).
void DeleteLater(QObject* object);
// The objects given to DeleteLater and not deleted yet.
size_t ReleasedObjectsLeft();

// The code given with the last end of the message loop.
int QuitCode();

// Forgets an end of the program's message loop posted or taken before a run
// of the program begins: it belongs to an earlier run in the process.
void ForgetEndOfMainLoop();
// Runs the program's message loop until the end of the loop is posted (at
// once when it was posted before, or when the session ends); the code given
// with it.
int RunMainLoop();
// Ends the program's message loop, when it runs, with the code: every loop
// running inside it ends too, and none waits until it has ended.
void EndMainLoop(int code);

// While a modal window's hook answers it, before the window's own loop
// runs: the input the hook gives is the window's, and the loops of ours the
// window opened inside (a pump, a wait) hold none of it.
class ModalAnswerScope {
public:
    ModalAnswerScope();
    ~ModalAnswerScope();
    ModalAnswerScope(const ModalAnswerScope&) = delete;
    ModalAnswerScope& operator=(const ModalAnswerScope&) = delete;
};

// Runs `then` from the loop that takes it once every message posted before
// it, and every message those post in turn, has been delivered.
void WhenPostedMessagesDelivered(std::function<void()> then);

// Timer messages taken by the innermost running loop are dropped when that
// loop is a timed wait.
bool TimerMessagesDropped();

// Delivers a message taken from the queue to its window, unless it is a timer
// message that the running loop drops or the window is gone.
void DeliverQueuedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Stops every timer of a window that is being destroyed.
void KillWindowTimers(HWND window);

// While held, the window's timers run on but hand it no tick (a tick already
// waiting is dropped); its handler sees only WM_TIMER sent to it directly.
// Destroying the window ends the hold.
void HoldWindowTimers(HWND window, bool held);

}  // namespace platform::detail
