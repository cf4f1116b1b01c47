/*
 * Checks how messages reach a window and how the application's run starts and ends. A posted
 * message waits in the queue until a loop runs, while a sent one goes through WindowProc before
 * the call returns; RecordingWindow's log makes the difference visible. The Application tests set
 * up a TestApp, which AfxWinMain finds without being handed it, and which supplies the start and
 * exit hooks around the loop. The window system is state shared by the whole process, so the last
 * test ends it first to have a known beginning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/cd_audio.h"
#include "platform/cd_folder.h"
#include "platform/dialog.h"
#include "platform/frame_wnd.h"
#include "platform/glyph_raster.h"
#include "platform/testing/input_probe.h"
#include "platform/testing/window_system_probe.h"
#include "platform/wave_format.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/window_system_end.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/recording_window.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform_tests::LoggedMessage;
using platform_tests::RecordingWindow;

namespace {

TEST(Messages, PostedMessagesArriveInOrderAfterThoseAlreadyQueued)
{
    RecordingWindow window;
    window.react = [&window](UINT message, WPARAM wParam, LPARAM) {
        // Posted while handling: goes behind everything queued before.
        if (message == WM_USER + 1 && wParam == 10) window.PostMessage(WM_USER + 9, 99, 0);
        // Ends the loop from within the last message expected; were it handled out of turn, those
        // behind it would be missing from the log.
        if (message == WM_USER + 9) window.EndModalLoop(0);
        return true;
    };
    EXPECT_TRUE(window.PostMessage(WM_USER + 1, 10, -1));
    EXPECT_TRUE(window.PostMessage(WM_COMMAND, 57600, 0));
    // Posting through the handle joins the same queue as the member function, so this keeps its
    // place as third.
    EXPECT_TRUE(PostMessage(window.GetSafeHwnd(), WM_USER + 3, 0, 7));
    EXPECT_TRUE(window.log.empty());  // nothing before the loop runs
    window.RunModalLoop();
    const std::vector<LoggedMessage> expected = {
        {WM_USER + 1, 10, -1}, {WM_COMMAND, 57600, 0}, {WM_USER + 3, 0, 7}, {WM_USER + 9, 99, 0}};
    EXPECT_EQ(window.log, expected);
}

TEST(Messages, SentMessageIsHandledBeforeTheCallReturns)
{
    class Answering : public RecordingWindow {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The answer depends on both parameters, which shows that they arrive and that the
            // result travels back: 20 * 2 + 1 = 41, and through the handle 5 * 2 + 0 = 10.
            return message == WM_USER + 2 ? static_cast<LRESULT>(wParam) * 2 + lParam : 0;
        }
    } answering;
    EXPECT_EQ(answering.SendMessage(WM_USER + 2, 20, 1), 41);
    EXPECT_EQ(SendMessage(answering.GetSafeHwnd(), WM_USER + 2, 5, 0), 10);
}

class CommandWindow : public RecordingWindow {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // The id is the low word of wParam; the high word carries a notification code. 57665 is
        // below 65536 and so passes unchanged.
        commands.push_back(static_cast<UINT>(wParam & 0xFFFF));
        return 1;
    }
};

TEST(Messages, CommandsReachOnCommandWithTheirId)
{
    CommandWindow window;
    window.SendMessage(WM_COMMAND, 57665);
    window.PostMessage(WM_COMMAND, 32790);
    // The sent command has been handled by now; the posted one needs the loop, so the order is
    // sent, then posted.
    platform_tests::RunMessagesFor(20);
    EXPECT_EQ(window.commands, (std::vector<UINT>{57665, 32790}));
}

TEST(Messages, CloseDestroysTheWindowAndDropsWhatWasQueuedForIt)
{
    RecordingWindow window;
    RecordingWindow other;
    // Kept before the close, because the window object gives a null handle afterwards and the
    // stale one is needed for the checks below.
    const HWND handle = window.GetSafeHwnd();
    window.PostMessage(WM_CLOSE);
    // Queued behind the close, it must be dropped with its window, while the other window's
    // message, queued later still, arrives.
    window.PostMessage(WM_USER + 5);
    other.PostMessage(WM_USER + 6);
    platform_tests::RunMessagesFor(20);

    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(window.GetSafeHwnd(), nullptr);
    EXPECT_EQ(window.log, (std::vector<LoggedMessage>{{WM_CLOSE, 0, 0}}));
    EXPECT_EQ(other.log, (std::vector<LoggedMessage>{{WM_USER + 6, 0, 0}}));
    // Through a dead handle, posting reports failure and sending answers 0; destroying the window
    // a second time reports failure too.
    EXPECT_FALSE(PostMessage(handle, WM_USER + 7, 0, 0));
    EXPECT_EQ(SendMessage(handle, WM_USER + 7, 0, 0), 0);
    EXPECT_FALSE(window.DestroyWindow());
}

TEST(Messages, HandlesAreNeverGivenOutTwice)
{
    HWND first;
    {
        RecordingWindow window;
        first = window.GetSafeHwnd();
    }
    RecordingWindow later;
    // Were a handle reused, a message meant for the destroyed window could reach the new one.
    EXPECT_NE(later.GetSafeHwnd(), first);
    EXPECT_FALSE(IsWindow(first));
    // A window that already has its handle refuses to be given another.
    EXPECT_FALSE(later.CreateMessageTarget());
}

// Lets a test supply the start and exit steps as lambdas. init has no default, and calling an
// empty std::function throws, so it must be set before AfxWinMain; a test that calls Run directly
// can do without it.
class TestApp : public CWinApp {
public:
    std::function<BOOL()> init;
    std::function<void()> atExit = [] {};
    int exits = 0;

    BOOL InitInstance() override { return init(); }
    int ExitInstance() override
    {
        ++exits;
        atExit();
        return CWinApp::ExitInstance();
    }
};

TEST(Application, RunsUntilTheMainWindowIsDestroyedAndExitsOnce)
{
    TestApp app;
    RecordingWindow frame;
    app.init = [&] {
        app.m_pMainWnd = &frame;
        frame.PostMessage(WM_USER + 1);
        // The close comes after the other message, so that one is still handled; destroying the
        // main window then ends the loop.
        frame.PostMessage(WM_CLOSE);
        return 1;
    };
    static char name[] = "vg95";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_EQ(app.exits, 1);
    EXPECT_EQ(frame.log, (std::vector<LoggedMessage>{{WM_USER + 1, 0, 0}, {WM_CLOSE, 0, 0}}));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

// The run ends the window system before AfxWinMain returns, while it is
// whole: a window destroyed at the program's end (as the game's end hook
// destroys its frame) is deleted, and so is an object of no window released
// then (the timer of a music play the end hook stops, with no sound output
// here), one left open is destroyed, and nothing is left for the process's
// exit to clean up.
TEST(Application, TheRunEndsTheWindowSystemInOrder)
{
    // Needed before init runs, which creates its dialogs from template 9001.
    platform_tests::InstallTestDialogTemplates();
    testing_support::TempFolder folder;
    // One channel of 16 bits at 22050 samples a second makes 2 bytes a sample and 44100 bytes a
    // second, so the 44100 zero bytes written below are one second of silence.
    const PCMWAVEFORMAT format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16};
    uint8_t head[kWaveHeadSize];
    WriteWaveHead(format, 44100, head);
    folder.WriteFile("cdaudio/track02.wav", std::string(head, head + kWaveHeadSize) + std::string(44100, '\0'));
    CdFolderDriver disc("cdaudio", [] { return nullptr; });
    MCIDEVICEID discId = 0;
    TestApp app;
    // These objects live outside init and so outlast AfxWinMain. No hook destroys this one, which
    // leaves it for the end of the run.
    CDialog left;
    CDialog released;
    CMDIFrameWnd frame;
    app.init = [&] {
        EXPECT_TRUE(left.Create(9001, nullptr));
        EXPECT_TRUE(released.Create(9001, nullptr));
        EXPECT_TRUE(frame.LoadFrame(1));
        EXPECT_EQ(disc.Open(&discId), 0u);
        // Plays track 2 from its start to one second in, the length of the file.
        EXPECT_EQ(disc.Play(discId, MCI_MAKE_TMSF(2, 0, 0, 0), MCI_MAKE_TMSF(2, 0, 1, 0), nullptr), 0u);
        app.m_pMainWnd = &frame;
        frame.ShowWindow(SW_SHOW);
        frame.PostMessage(WM_CLOSE);
        return 1;
    };
    // Runs from ExitInstance, after the loop has ended, so the dialog and the play are released at
    // the program's end.
    app.atExit = [&] {
        released.DestroyWindow();
        disc.Stop(discId);
    };
    static char name[] = "vg95";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_EQ(platform_testing::WindowSystemLeft(), "");
    // The C++ object is still there, but the run has taken its widget and its handle.
    EXPECT_EQ(left.Widget(), nullptr);
    EXPECT_EQ(left.GetSafeHwnd(), nullptr);
}

TEST(Application, RunReturnsTheCodeOfTheQuitMessage)
{
    TestApp app;
    RecordingWindow window;
    window.react = [](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER) PostQuitMessage(3);
        return false;
    };
    window.PostMessage(WM_USER);
    // Run is called directly, so neither InitInstance nor its unset hook comes into play; the 3
    // given to PostQuitMessage is what it returns.
    EXPECT_EQ(app.Run(), 3);
}

TEST(Application, StartRefusedSkipsTheLoopButStillExits)
{
    TestApp app;
    RecordingWindow window;
    app.init = [&] {
        // Would show up in the log if the loop ran in spite of the refused start.
        window.PostMessage(WM_USER);
        return 0;
    };
    static char name[] = "vg95";
    char* argv[] = {name, nullptr};
    AfxWinMain(1, argv);
    EXPECT_EQ(app.exits, 1);
    EXPECT_TRUE(window.log.empty());
}

TEST(Application, SessionEndAsksTheMainWindow)
{
    class Frame : public RecordingWindow {
    public:
        BOOL answer = 1;

    protected:
        BOOL OnQueryEndSession() override { return answer; }
    } frame;
    TestApp app;
    EXPECT_TRUE(QueryEndSession());  // no main window: nothing to ask
    app.m_pMainWnd = &frame;
    EXPECT_TRUE(QueryEndSession());
    // The same frame now says no, and that answer becomes the result of QueryEndSession.
    frame.answer = 0;
    EXPECT_FALSE(QueryEndSession());
    EXPECT_EQ(frame.log.back().message, WM_QUERYENDSESSION);
    app.m_pMainWnd = nullptr;
}

// Glyphs drawn before any window (text measured first) leave the window
// system able to make windows, and a window of the tests that an earlier
// end of the window system deleted is made anew.
TEST(Application, WindowsAreMadeAfterGlyphsDrawnBeforeAnyWindow)
{
    // Makes sure that no window system is left over from earlier tests when the glyph is drawn.
    EndWindowSystem();
    EXPECT_EQ(GetGlyphMask(37, "~", 1).height, 37);
    platform_testing::ShowInputProbe();
    platform_testing::PressKey('B');
    EXPECT_EQ(platform_testing::InputProbeCounts().keys, 1);
}

}  // namespace
