// The end of the session while the program runs: SIGTERM, SIGHUP or the
// session manager's end end the run in order, as closing the main window
// does: every question open is cancelled, none is asked after it, the main
// window is told that the session ends, then the end hook runs. The signals
// that come again are part of the same end; an end that hangs is cut short.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/info_dialog.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/property_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/session_probe.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/recording_window.h"

using namespace platform;
using platform_tests::RecordingWindow;

namespace {

class SessionApp : public CWinApp {
public:
    std::function<BOOL()> init;
    std::vector<std::string> steps;

    BOOL InitInstance() override { return init(); }
    int ExitInstance() override
    {
        steps.push_back("exit");
        return CWinApp::ExitInstance();
    }
};

// The main window: a message target that notes the end of the session and
// runs the test's step on WM_USER, once the program's loop runs.
class MainWindow : public RecordingWindow {
public:
    MainWindow(SessionApp& app, std::function<void()> step)
    {
        react = [&app, step](UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_USER) step();
            if (message == WM_USER + 1) raise(SIGTERM);  // the signal arrives
            if (message == WM_ENDSESSION) app.steps.push_back(wParam ? "the session ends" : "the session goes on");
            return false;
        };
    }
};

// A dialog whose start shows a box, which the signal posted before it
// arrives in.
class BoxAtStartDialog : public CDialog {
public:
    explicit BoxAtStartDialog(CWnd& main) : CDialog(9001, nullptr), m_main(main) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_main.PostMessage(WM_USER + 1);
        MessageBox("!", "", MB_OK);
        return 1;
    }

private:
    CWnd& m_main;
};

int RunProgram(SessionApp& app, MainWindow& window)
{
    app.init = [&] {
        app.m_pMainWnd = &window;
        window.PostMessage(WM_USER);
        return 1;
    };
    static char name[] = "vg95";
    char* argv[] = {name, nullptr};
    const int status = AfxWinMain(1, argv);
    app.m_pMainWnd = nullptr;
    return status;
}

// A signal arrives while a dialog waits: its handler hands it to the event
// loop, which takes it with the events waiting.
void EndSessionBySignal(int signal)
{
    raise(signal);
    PumpPendingMessages();
}

// A signal's handler hands it to the event loop: the steps run on to the
// next time the loop takes its events.
struct EndCase {
    const char* name;
    std::function<void()> end;
};
const EndCase kEnds[] = {
    {"SIGTERM", [] { raise(SIGTERM); }},
    {"SIGHUP", [] { raise(SIGHUP); }},
    {"the session manager's end", [] { platform_testing::SendSessionManagersEnd(); }},
};

void (*HandlerOf(int signal))(int)
{
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// Once the run is over no deadline runs and SIGALRM is as it was. The end
// signals are as they were after an end they didn't begin; after one they
// began, they stay taken: until the exit that follows, they are part of it.
TEST(SessionEnd, EachEndStopsTheRunTellsTheMainWindowAndRunsTheEndHook)
{
    const bool bySignal[] = {true, true, false};
    for (size_t i = 0; i < std::size(kEnds); ++i) {
        SCOPED_TRACE(kEnds[i].name);
        SessionApp app;
        MainWindow window(app, kEnds[i].end);
        EXPECT_EQ(RunProgram(app, window), 0);
        EXPECT_EQ(app.steps, (std::vector<std::string>{"the session ends", "exit"}));
        EXPECT_EQ(alarm(0), 0u) << "a deadline left running";
        EXPECT_EQ(HandlerOf(SIGALRM), SIG_DFL);
        for (int signal : {SIGTERM, SIGHUP}) {
            if (bySignal[i]) {
                EXPECT_NE(HandlerOf(signal), SIG_DFL) << strsignal(signal);
                EXPECT_NE(HandlerOf(signal), SIG_IGN) << strsignal(signal);
            } else {
                EXPECT_EQ(HandlerOf(signal), SIG_DFL) << strsignal(signal);
            }
        }
    }
}

// Every loop that waits for the player when the session ends ends as
// cancelled, the innermost first, and none waits after it: a dialog answers
// its cancel at once and never shows, a box its most cautious answer, a
// wait returns without its loop.
TEST(SessionEnd, QuestionsOpenAreCancelledAndNoneIsAskedAfterIt)
{
    platform_tests::InstallTestDialogTemplates();
    SessionApp app;
    std::vector<int> answers;
    int waitLoops = 0;
    const WaitLoopHook previousHook = SetWaitLoopHook([&waitLoops] { ++waitLoops; });
    MainWindow window(app, [&] {
        CDialog outer(9001, nullptr);
        CDialog inner(9001, nullptr);
        platform_testing::AnswerNextModal([&](CWnd*) {
            platform_testing::AnswerNextModal([](CWnd*) { EndSessionBySignal(SIGTERM); });
            answers.push_back(inner.DoModal());
        });
        answers.push_back(outer.DoModal());
        // Asked once the session is ending.
        platform_testing::AnswerNextModal([](CWnd*) { ADD_FAILURE() << "a dialog opened after the end"; });
        answers.push_back(CDialog(9001, nullptr).DoModal());
        platform_testing::ClearModalAnswers();
        answers.push_back(MessageBox("?", "", MB_YESNO));
        answers.push_back(MessageBox("?", "", MB_YESNOCANCEL));
        answers.push_back(MessageBox("?", "", MB_OKCANCEL));
        answers.push_back(MessageBox("?", "", MB_OK));
        WaitRequest wait{60000, false, 0, 0};
        BeginWait(wait);
        FinishWait(wait);
    });
    EXPECT_EQ(RunProgram(app, window), 0);
    SetWaitLoopHook(previousHook);
    EXPECT_EQ(answers, (std::vector<int>{IDCANCEL, IDCANCEL, IDCANCEL, IDNO, IDCANCEL, IDCANCEL, IDOK}));
    EXPECT_EQ(waitLoops, 0);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"the session ends", "exit"}));
}

// A page that counts its starts.
class CountedPage : public CPropertyPage {
public:
    CountedPage(UINT templateId, int& starts) : CPropertyPage(templateId), m_starts(starts) {}
    BOOL OnInitDialog() override
    {
        ++m_starts;
        return CPropertyPage::OnInitDialog();
    }

private:
    int& m_starts;
};

// A property sheet asked for once the session is ending is never made: none
// of its pages starts (a page of the game starts from the world, which the
// end is taking down), and its answer is cancel.
TEST(SessionEnd, ASheetAskedForOnceTheSessionEndsIsNeverMade)
{
    platform_tests::InstallTestDialogTemplates();
    SessionApp app;
    int answer = 0;
    int starts = 0;
    MainWindow window(app, [&] {
        EndSessionBySignal(SIGTERM);
        CountedPage page(9002, starts);
        CPropertySheet sheet;
        sheet.AddPage(&page);
        answer = static_cast<int>(sheet.DoModal());
    });
    EXPECT_EQ(RunProgram(app, window), 0);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"the session ends", "exit"}));
}

// A box, the information dialog, a popup menu or a property sheet on
// screen when the signal arrives closes with its most cautious answer (the
// signal is posted before it opens, so its own loop takes it), and the
// program goes on to its end.
TEST(SessionEnd, AnOpenBoxInformationMenuOrSheetClosesWithItsCautiousAnswer)
{
    platform_tests::InstallTestDialogTemplates();
    struct OpenCase {
        const char* name;
        std::function<int(CWnd& main)> open;  // its answer
        int answer;
    };
    const OpenCase cases[] = {
        {"a yes or no box",
         [](CWnd& main) {
             main.PostMessage(WM_USER + 1);
             return MessageBox("?", "", MB_YESNO);
         },
         IDNO},
        {"a box of one button",
         [](CWnd& main) {
             main.PostMessage(WM_USER + 1);
             return MessageBox("?", "", MB_OK);
         },
         IDOK},
        {"the information dialog",
         [](CWnd& main) {
             main.PostMessage(WM_USER + 1);
             ShowInfoDialog("?", 0, "?", "確定");
             return 0;
         },
         0},
        {"a popup menu (its answer: whether it was open when the signal came)",
         [](CWnd&) {
             CMDIFrameWnd frame;
             frame.LoadFrame(1);
             frame.ShowWindow(SW_SHOW);
             CMenu menu;
             menu.CreatePopupMenu();
             menu.AppendMenu(MF_STRING, 0x20, "一");
             int openAtTheSignal = 0;
             RecordingWindow sender;
             sender.react = [&openAtTheSignal](UINT message, WPARAM, LPARAM) {
                 if (message != WM_USER) return false;
                 openAtTheSignal = platform_testing::PopupMenuItems().empty() ? 0 : 1;
                 raise(SIGTERM);
                 return true;
             };
             sender.PostMessage(WM_USER);
             frame.TrackPopupMenu(&menu, POINT{10, 10});
             frame.DestroyWindow();
             return openAtTheSignal;
         },
         1},
        {"a dialog whose start shows a box",
         [](CWnd& main) {
             BoxAtStartDialog dialog(main);
             return static_cast<int>(dialog.DoModal());
         },
         IDCANCEL},
        {"a property sheet",
         [](CWnd&) {
             CPropertyPage page(9002);
             CPropertySheet sheet;
             sheet.AddPage(&page);
             platform_testing::AnswerNextModal([](CWnd*) { EndSessionBySignal(SIGTERM); });
             return sheet.DoModal();
         },
         IDCANCEL},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionApp app;
        int answer = -1;
        MainWindow window(app, [] {});
        // Opened at the start, before the program's loop (which then never
        // runs), as the transfer tool opens its dialog.
        app.init = [&] {
            app.m_pMainWnd = &window;
            answer = c.open(window);
            return 1;
        };
        static char name[] = "vg95";
        char* argv[] = {name, nullptr};
        EXPECT_EQ(AfxWinMain(1, argv), 0);
        app.m_pMainWnd = nullptr;
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(app.steps, (std::vector<std::string>{"the session ends", "exit"}));
    }
}

// A wait without an end (for a key that never comes) running when the
// session ends ends with it, also before the program's loop runs (the
// frame waiting to be shown at the start); the loop then never runs.
TEST(SessionEnd, AWaitRunningEndsWithTheSession)
{
    SessionApp app;
    RecordingWindow window;
    const WaitLoopHook previousHook = SetWaitLoopHook([] { EndSessionBySignal(SIGTERM); });
    app.init = [&] {
        app.m_pMainWnd = &window;
        WaitRequest wait{0, false, 1, 0};
        BeginWait(wait);
        FinishWait(wait);
        app.steps.push_back("waited");
        window.PostMessage(WM_USER);  // for the loop, which doesn't run
        return 1;
    };
    static char name[] = "vg95";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    SetWaitLoopHook(previousHook);
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(app.steps, (std::vector<std::string>{"waited", "exit"}));
    EXPECT_EQ(window.log, (std::vector<platform_tests::LoggedMessage>{{WM_ENDSESSION, 1, 0}}));
}

// A program whose main window is a modal dialog (the transfer tool's): the
// end cancels the dialog, and the program goes on to its end from there.
TEST(SessionEnd, AModalMainWindowIsCancelledAndTheProgramEnds)
{
    platform_tests::InstallTestDialogTemplates();
    SessionApp app;
    int answer = 0;
    app.init = [&] {
        CDialog dialog(9001, nullptr);
        app.m_pMainWnd = &dialog;
        platform_testing::AnswerNextModal([](CWnd*) { EndSessionBySignal(SIGHUP); });
        answer = dialog.DoModal();
        app.m_pMainWnd = nullptr;
        app.steps.push_back("the main window ended");
        return 0;
    };
    static char name[] = "vg95";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"the main window ended", "exit"}));
}

// The signals that come after the first (a hangup's SIGHUPs, from the kernel
// and the shell, a second SIGTERM, a logout's SIGTERM and SIGHUP) are part of
// the same end, which ends the run once and in order; the first has started
// the deadline that cuts short an end that hangs, of 20 seconds (what is
// left of it, read at once, is no more than 20 s and no less than 20 s less
// the time since the first signal). The handler of one is never interrupted
// by the other.
TEST(SessionEnd, SignalsThatComeAgainArePartOfTheSameEnd)
{
    const std::vector<int> sequences[] = {
        {SIGTERM, SIGTERM},
        {SIGHUP, SIGHUP, SIGHUP},
        {SIGTERM, SIGHUP, SIGHUP},
        {SIGHUP, SIGTERM, SIGTERM},
    };
    for (const std::vector<int>& signals : sequences) {
        SCOPED_TRACE(::testing::PrintToString(signals));
        SessionApp app;
        std::chrono::microseconds left{0};
        std::chrono::microseconds since{0};
        MainWindow window(app, [&] {
            for (const int signal : {SIGTERM, SIGHUP}) {
                struct sigaction now {};
                sigaction(signal, nullptr, &now);
                EXPECT_TRUE(sigismember(&now.sa_mask, SIGTERM) && sigismember(&now.sa_mask, SIGHUP))
                    << strsignal(signal);
            }
            const auto first = std::chrono::steady_clock::now();
            for (const int signal : signals) raise(signal);
            itimerval deadline{};
            getitimer(ITIMER_REAL, &deadline);
            since = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - first);
            left = std::chrono::seconds(deadline.it_value.tv_sec) + std::chrono::microseconds(deadline.it_value.tv_usec);
        });
        EXPECT_EQ(RunProgram(app, window), 0);
        EXPECT_EQ(app.steps, (std::vector<std::string>{"the session ends", "exit"}));
        EXPECT_LE(left.count(), 20'000'000) << "us left";
        EXPECT_GE((left + since).count(), 20'000'000) << left.count() << " us left, " << since.count() << " us after";
    }
}

// A frame the program leaves open, destroyed at the window system's end
// after the run: the signals it raises come then.
class FrameLeftOpen : public CMDIFrameWnd {
public:
    std::vector<int> signals;
    void OnDestroy() override
    {
        for (const int signal : signals) raise(signal);
        CMDIFrameWnd::OnDestroy();
    }
};

// End signals that come during the run, at the window system's end after it,
// and after AfxWinMain has returned, until the exit.
struct LateSignals {
    std::vector<int> inRun;
    std::vector<int> atWindowSystemEnd;
    std::vector<int> afterRun;
};

// Runs the program with them, then exits with status 0.
[[noreturn]] void RunWithSignalsAndExit(const LateSignals& signals)
{
    SessionApp app;
    FrameLeftOpen frame;
    frame.signals = signals.atWindowSystemEnd;
    MainWindow window(app, [&] {
        frame.LoadFrame(1);
        for (const int signal : signals.inRun) raise(signal);
    });
    RunProgram(app, window);
    for (const int signal : signals.afterRun) raise(signal);
    std::_Exit(0);
}

// Once an end signal has come, those that follow are part of its end
// wherever they come: at the window system's end, and after the run, until
// the exit.
TEST(SessionEndDeathTest, SignalsThatComeAfterTheRunArePartOfItsEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LateSignals cases[] = {
        {{SIGTERM}, {SIGHUP, SIGTERM}, {SIGHUP, SIGHUP}},
        {{SIGHUP}, {SIGHUP}, {SIGTERM, SIGHUP, SIGTERM}},
    };
    for (const LateSignals& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.inRun) + ::testing::PrintToString(c.atWindowSystemEnd) +
                     ::testing::PrintToString(c.afterRun));
        EXPECT_EXIT(RunWithSignalsAndExit(c), ::testing::ExitedWithCode(0), "");
    }
}

// An end that hangs is cut short, the program ending as if the first end
// signal were unhandled: at once on a third SIGTERM, during the run or after
// it, or when the deadline that signal started runs out (its SIGALRM, sent
// here).
TEST(SessionEndDeathTest, AnEndThatHangsIsCutShort)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* what;
        LateSignals signals;
        int endedBy;
    } cases[] = {
        {"a third SIGTERM", {{SIGTERM, SIGTERM, SIGTERM}, {}, {}}, SIGTERM},
        {"a third SIGTERM after the run", {{SIGTERM}, {SIGTERM}, {SIGTERM}}, SIGTERM},
        {"the deadline after a hangup", {{SIGHUP, SIGHUP, SIGALRM}, {}, {}}, SIGHUP},
        {"the deadline after SIGTERM", {{SIGTERM, SIGHUP, SIGALRM}, {}, {}}, SIGTERM},
        {"the deadline at the window system's end", {{SIGTERM}, {SIGALRM}, {}}, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(RunWithSignalsAndExit(c.signals), ::testing::KilledBySignal(c.endedBy), "");
    }
}

// A program started with a signal ignored (nohup) keeps ignoring it.
TEST(SessionEnd, ASignalIgnoredAtTheStartStaysIgnored)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGHUP, &ignore, &previous);
    SessionApp app;
    RecordingWindow* self = nullptr;
    MainWindow window(app, [&] {
        raise(SIGHUP);
        self->PostMessage(WM_CLOSE);
    });
    self = &window;
    EXPECT_EQ(RunProgram(app, window), 0);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"exit"}));
    struct sigaction now {};
    sigaction(SIGHUP, &previous, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
