// Records the messages and questions to the player in place of the message
// helpers: "ShowMessage(speaker|text)" and the like. Questions answer "否".
#include <string>

#include "shell/message_helpers.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

bool AskYesNo(CString question)
{
    // Code that asks goes down its refusal path here, and only the log shows that the question was
    // put.
    RecordCall(std::string("AskYesNo(") + question.GetString() + ")");
    return false;
}

void ShowInfoBox(CString text, CString caption)
{
    // The caption goes first, against the parameter order, which gives the line the same shape as
    // speaker|text.
    RecordCall(std::string("ShowInfoBox(") + caption.GetString() + "|" + text.GetString() + ")");
}

void ShowMessage(CString text, CString speaker)
{
    RecordCall(std::string("ShowMessage(") + speaker.GetString() + "|" + text.GetString() + ")");
}

void ShowMessageNoWait(CString text, CString speaker)
{
    RecordCall(std::string("ShowMessageNoWait(") + speaker.GetString() + "|" + text.GetString() + ")");
}

void ShowBattleSpeech(int participantId, CString text, int wait, int corner)
{
    // wait and corner are left out of the entry, so a test cannot tell two calls apart by them.
    RecordCall("ShowBattleSpeech(" + std::to_string(participantId) + "|" + text.GetString() + ")");
}

void ShowGoldGained(int amount, CString speaker)
{
    RecordCall("ShowGoldGained(" + std::string(speaker.GetString()) + "|" + std::to_string(amount) + ")");
}

// Without arguments the entry is the bare name with no parentheses, and an expected log has to
// match that.
void ShowNotEnoughMoney() { RecordCall("ShowNotEnoughMoney"); }

void ShowCannotAddMore() { RecordCall("ShowCannotAddMore"); }

void ShowPartyFull() { RecordCall("ShowPartyFull"); }
