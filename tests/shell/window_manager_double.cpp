// The window manager for the frame's tests: no window opens; what the frame
// opens, closes and refreshes is recorded ("OpenWindow(row,Id,Mode)",
// "CloseWindow(row)", ...), and the tick hook's look for the minstrel too.
// Modal rows answer with the script's results. The placements are the real
// ones, of a block the manager keeps.
#include "shell/window_manager.h"

#include <string>

#include "platform/geometry.h"
#include "platform/win_types.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"
#include "tests/shell/window_manager_double.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

// The script is one static object for the whole process, so results and captions left by one test
// are still there for the next until its Reset is called.
testing_support::ManagerScript& testing_support::WindowManagerScript()
{
    static ManagerScript script;
    return script;
}

// The block starts zeroed and the destructor deletes whatever the pointer holds by then. A test
// that points it at a block of its own must put back null or a heap block before the manager goes.
CWindowManager::CWindowManager(CGame*) : m_pPlacements(new WindowPlacements{})
{
    m_fontLarge.CreateFont(-16, kWindowFontFace);
    m_fontMedium.CreateFont(-14, kWindowFontFace);
    m_fontSmall.CreateFont(-12, kWindowFontFace);
}

CWindowManager::~CWindowManager() { delete m_pPlacements; }

// The look is recorded and answered with null, so a row reads as closed even right after
// OpenWindow was called for it.
CWnd* CWindowManager::GetOpenWindow(int row) const
{
    RecordCall("CWindowManager::GetOpenWindow(" + std::to_string(row) + ")");
    return nullptr;
}

CVisualWnd* CWindowManager::GetVisualWnd() const { return nullptr; }

int CWindowManager::FindRow(const CWnd*) const { return -1; }

int CWindowManager::RefreshWindows(unsigned a, CWnd* /*skip*/)
{
    RecordCall("RefreshWindows(" + std::to_string(a) + ")");
    return 0;
}

CWnd* CWindowManager::OpenWindow(int row, CWndLayout* layout, int* result)
{
    // Without a layout both Id and Mode are written as -1: row 21 gives "OpenWindow(21,-1,-1)".
    RecordCall("OpenWindow(" + std::to_string(row) + "," + std::to_string(layout ? layout->Id : -1) + "," +
               std::to_string(layout ? layout->Mode : -1) + ")");
    testing_support::ManagerScript& script = testing_support::WindowManagerScript();
    // One caption is kept per opening, empty where there is none, so the captions stay in step
    // with the order of the openings.
    script.captions.push_back(layout && layout->Caption ? layout->Caption : "");
    int answer = 0;
    // Only a modal row uses up a result. With {1, 2} queued, opening a modal row, a popup and a
    // modal row answers 1, 0, 2. The result is used up even when the caller passes no place for
    // it.
    if (WindowKindOf(row) == WND_KIND_MODAL_DIALOG && !script.modalResults.empty()) {
        answer = script.modalResults.front();
        script.modalResults.pop_front();
    }
    if (result) *result = answer;
    return nullptr;
}

void CWindowManager::CloseWindow(int row) { RecordCall("CloseWindow(" + std::to_string(row) + ")"); }

void CWindowManager::CloseAll() { RecordCall("CloseAll"); }

void CWindowManager::CloseTownWindows() { RecordCall("CloseTownWindows"); }

void CWindowManager::ClosePartyCommandWindows() { RecordCall("ClosePartyCommandWindows"); }

void CWindowManager::CloseAllButVisual() { RecordCall("CloseAllButVisual"); }

int CWindowManager::ReassignStatusWindows(const int*, const int*, CWnd*)
{
    RecordCall("ReassignStatusWindows");
    return 0;
}

void CWindowManager::Reset() { RecordCall("Reset"); }

int CWindowManager::ReleaseSlot(int) { return 0; }

int CWindowManager::ShowChild(int) { return 1; }

CWnd* CWindowManager::ShowStatusPopup(int, platform::DWORD) { return nullptr; }

std::vector<platform::RECT> CWindowManager::GetChildWindowRects(CWnd*) const { return {}; }
