/*
 * Stands in for the game's screen by turning calls into text lines in the shared call log, so a
 * test can check what was shown and in which order. Calls that need a player take their answer
 * from queues or callbacks the test fills beforehand, and a missing yes/no or monster answer fails
 * the test. A call is logged before its callback runs, so whatever the callback causes appears
 * after it in the log. The constructor makes the object the current screen and the destructor
 * withdraws it.
 */
#include "tests/support/recording_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "base/dib_surface.h"
#include "game/item_record.h"
#include "platform/codepage.h"
#include "platform/cstring.h"
#include "tests/support/call_log.h"

namespace testing_support {

namespace {

// The bytes stay in code page 950 in the log; only the failure message in AskYesNo is converted to
// UTF-8.
std::string Text(const CString& text) { return text.GetString(); }

// Joins the six ids with commas and keeps the zeros, so 3, 1, 0, 0, 0, 0 gives "3,1,0,0,0,0".
std::string Ids(const int ids[6])
{
    std::string list;
    for (int i = 0; i < 6; ++i) list += (i ? "," : "") + std::to_string(ids[i]);
    return list;
}

}  // namespace

RecordingScreen::RecordingScreen() { SetScreen(this); }

RecordingScreen::~RecordingScreen()
{
    // A screen installed later stays in place when this one dies first. An earlier screen is not
    // brought back: after this one there is none.
    if (&Screen() == this) SetScreen(nullptr);
}

void RecordingScreen::SetGameSpeed(int speed)
{
    gameSpeed = speed;
    RecordCall("SetGameSpeed(" + std::to_string(speed) + ")");
}

void RecordingScreen::CollectWindowLayout(SavedWindowLayout& saved)
{
    saved = layout;
    RecordCall("CollectWindowLayout");
}

// The log line holds only the open count; a test that needs the rest of the layout reads it from
// `layout`.
void RecordingScreen::LoadWindowLayout(CGame&, const SavedWindowLayout& saved)
{
    layout = saved;
    RecordCall("LoadWindowLayout(" + std::to_string(saved.openCount) + ")");
}

void RecordingScreen::ResetWindowLayout(CGame&)
{
    // The same value the member starts with, so a reset after a load brings back the initial
    // state.
    layout = SavedWindowLayout{{}, -1, {}};
    RecordCall("ResetWindowLayout");
}

void RecordingScreen::PostCommand(unsigned id) { RecordCall("PostCommand(" + std::to_string(id) + ")"); }

// Logged just like PostCommand and nothing is carried out, so a test that needs the command's
// effect must cause it itself.
void RecordingScreen::SendCommand(unsigned id) { RecordCall("SendCommand(" + std::to_string(id) + ")"); }

void RecordingScreen::PostPendingEvent() { RecordCall("PostPendingEvent"); }

void RecordingScreen::RedrawFrame() { RecordCall("RedrawFrame"); }

int RecordingScreen::RefreshWindows(unsigned what)
{
    RecordCall("RefreshWindows(" + std::to_string(what) + ")");
    return 0;
}

int RecordingScreen::RefreshWindowsExcept(unsigned what, int skipRow)
{
    RecordCall("RefreshWindowsExcept(" + std::to_string(what) + "," + std::to_string(skipRow) + ")");
    return 0;
}

// Old and new ids are parted by a bar, as in "ReassignStatusWindows(1,2,0,0,0,0|2,1,0,0,0,0)".
int RecordingScreen::ReassignStatusWindows(const int oldIds[6], const int newIds[6])
{
    RecordCall("ReassignStatusWindows(" + Ids(oldIds) + "|" + Ids(newIds) + ")");
    return 0;
}

int RecordingScreen::OpenWindow(int row)
{
    RecordCall("OpenWindow(" + std::to_string(row) + ")");
    // No window is opened, so there is no row to return; OpenFacilitySheet answers the same way.
    return -1;
}

int RecordingScreen::OpenFacilitySheet(int facilityId)
{
    RecordCall("OpenFacilitySheet(" + std::to_string(facilityId) + ")");
    return -1;
}

void RecordingScreen::CloseWindow(int row) { RecordCall("CloseWindow(" + std::to_string(row) + ")"); }

void RecordingScreen::CloseTownWindows() { RecordCall("CloseTownWindows"); }

void RecordingScreen::FadeToFrame() { RecordCall("FadeToFrame"); }

void RecordingScreen::DissolveTo(CDibSurface&, int) { RecordCall("DissolveTo"); }

void RecordingScreen::RestoreSnapshot() { RecordCall("RestoreSnapshot"); }

void RecordingScreen::SaveSnapshot() { RecordCall("SaveSnapshot"); }

// Only the step time is logged. The copy matters because callers may go on using the picture as
// the finished scene, and no steps are played here to bring it there.
void RecordingScreen::DissolveFrom(CDibSurface& picture, RepaintTarget*, const CDibSurface& scene, uint32_t msPerStep)
{
    RecordCall("DissolveFrom(" + std::to_string(msPerStep) + ")");
    picture.CopyFrom(scene, nullptr);
}

void RecordingScreen::OnBattleCommand(unsigned command)
{
    RecordCall("OnBattleCommand(" + std::to_string(command) + ")");
}

void RecordingScreen::SetBattleEnemies() { RecordCall("SetBattleEnemies"); }

void RecordingScreen::SetShownFloor(int floorNumber)
{
    RecordCall("SetShownFloor(" + std::to_string(floorNumber) + ")");
}

void RecordingScreen::ClosePartyCommandWindows() { RecordCall("ClosePartyCommandWindows"); }

void RecordingScreen::HideSheetWindows() { RecordCall("HideSheetWindows"); }

void RecordingScreen::ShowSheetWindows() { RecordCall("ShowSheetWindows"); }

// Answers as a player who accepts the default text unchanged. The caption is made into a
// std::string, so it must not be null; the default text itself is not logged.
CString RecordingScreen::InputText(const char* defaultText, int maxLength, const char* caption)
{
    RecordCall("InputText(" + std::string(caption) + "|" + std::to_string(maxLength) + ")");
    return defaultText;
}

int RecordingScreen::ChooseChildClass(int child)
{
    RecordCall("ChooseChildClass(" + std::to_string(child) + ")");
    return 2;  // IDCANCEL: no class chosen
}

void RecordingScreen::ExplainItem(const ItemRecord& record)
{
    RecordCall("ExplainItem(" + std::to_string(record.Id) + ")");
}

void RecordingScreen::SortItems()
{
    RecordCall("SortItems");
    // An empty std::function throws when called, so the test is needed for tests that set no
    // callback.
    if (sortItems) sortItems();
}

void RecordingScreen::RunLotteryDialogs()
{
    RecordCall("RunLotteryDialogs");
    if (lottery) lottery();
}

int RecordingScreen::ChooseTestMonsters(int& mode, int& number, int& region)
{
    // Logged before the answer runs, so the line shows the values offered, not the ones chosen.
    RecordCall("ChooseTestMonsters(" + std::to_string(mode) + "|" + std::to_string(number) + "|" +
               std::to_string(region) + ")");
    if (testMonsters.empty()) {
        ADD_FAILURE() << "the monster choice shown with no answer for it";
        // ADD_FAILURE does not leave the function, so a result is still needed: IDCANCEL, with the
        // three values untouched.
        return 2;
    }
    // Taken out of the queue before it is called, so the callable outlives the pop and may itself
    // queue the next answer.
    const auto answer = std::move(testMonsters.front());
    testMonsters.pop_front();
    return answer(mode, number, region);
}

bool RecordingScreen::AskYesNo(CString question)
{
    RecordCall("AskYesNo(" + Text(question) + ")");
    if (answers.empty()) {
        // A question no answer was given for: the test is missing one.
        ADD_FAILURE() << "a question with no answer for it: " << platform::Cp950ToUtf8(Text(question));
        // The test is already marked failed but runs on, with the question taken as refused.
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void RecordingScreen::ShowInfoBox(CString text, CString caption)
{
    RecordCall("ShowInfoBox(" + Text(caption) + "|" + Text(text) + ")");
}

void RecordingScreen::ShowWarningBox(CString text, CString caption)
{
    RecordCall("ShowWarningBox(" + Text(caption) + "|" + Text(text) + ")");
}

// The speaker comes first in the line although it is the second parameter; the info and warning
// boxes put their caption first in the same way.
void RecordingScreen::ShowMessage(CString text, CString speaker)
{
    RecordCall("ShowMessage(" + Text(speaker) + "|" + Text(text) + ")");
}

void RecordingScreen::ShowMessageNoWait(CString text, CString speaker)
{
    RecordCall("ShowMessageNoWait(" + Text(speaker) + "|" + Text(text) + ")");
}

// The last two parameters are left out of the log, so a test can't tell speeches apart by them.
void RecordingScreen::ShowBattleSpeech(int participantId, CString text, int, int)
{
    RecordCall("ShowBattleSpeech(" + std::to_string(participantId) + "|" + Text(text) + ")");
}

void RecordingScreen::ShowGoldGained(int amount, CString speaker)
{
    RecordCall("ShowGoldGained(" + Text(speaker) + "|" + std::to_string(amount) + ")");
}

void RecordingScreen::ShowNotEnoughMoney() { RecordCall("ShowNotEnoughMoney"); }

void RecordingScreen::ShowCannotAddMore() { RecordCall("ShowCannotAddMore"); }

void RecordingScreen::ShowPartyFull() { RecordCall("ShowPartyFull"); }

}  // namespace testing_support
