// Test hook: what becomes of a modal dialog or sheet that opens when no
// answer is queued for it (AnswerNextModal in dialog_probe.h), and what such
// a window says. Texts are code page 950.
#pragma once

#include <functional>
#include <string>

class CWnd;

namespace platform_testing {

// Sets what is done with a modal window that has no answer queued, or that
// is still open after its answer (answered: which of the two; empty:
// nothing, it runs as usual); installs the queue of answers as the modal
// hook.
void SetUnansweredModal(std::function<void(CWnd* dialog, bool answered)> handler);
// Ends a modal dialog or sheet with the result at once, as EndDialog does.
void EndModal(CWnd* dialog, int result);
// What a window shows in words: its caption, then the text of each of its
// shown controls that has one, " | " between them.
std::string ShownTexts(CWnd* window);

}  // namespace platform_testing
