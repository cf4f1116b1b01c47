// Opening and closing the windows of the window table's rows.
#include <initializer_list>
#include <vector>

#include "adventure/town_manager.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/base_child_wnd.h"
#include "shell/base_dlg.h"
#include "shell/base_popup_wnd.h"
#include "shell/base_sheet.h"
#include "shell/sheet_frame_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

// Makes window objects from the table's runtime classes and runs their lives through m_windows,
// the slot array these methods share. OpenWindow chooses a path by the row's kind: a child row
// gets just an object, and ShowChild creates its window later; popups, modeless dialogs and framed
// sheets hold their slot while open; transient and modal rows end within the call and take no
// slot. CloseWindow only asks a window to close, while EndWindow also destroys it and frees the
// slot, except for child rows, whose objects are reused. An object's slot and its m_nRow must
// change together.
CWnd* CWindowManager::CreateRowObject(int row) const
{
    const CRuntimeClass* runtimeClass = WindowTable[row].runtimeClass;
    CObject* object = runtimeClass ? runtimeClass->CreateObject() : nullptr;
    auto* window = dynamic_cast<CWnd*>(object);
    // When the cast fails the caller sees only null, so the object has to be deleted here. With no
    // class, object is null and the delete does nothing.
    if (!window) delete object;
    return window;
}

void CWindowManager::Reset()
{
    // CloseAll finds the windows through the slots, so it has to run before they are cleared.
    CloseAll();
    for (CWnd*& slot : m_windows) slot = nullptr;
    for (int row = 0; row < kWindowRowCount; ++row) {
        // For a child row OpenWindow only makes the object, so no window appears here; ShowChild
        // and ReassignStatusWindows then find the objects in their slots.
        if (WindowKindOf(row) == WND_KIND_CHILD) OpenWindow(row, nullptr);
    }
    // Comes last, so that a placement written while the windows were closing doesn't survive the
    // reset.
    ResetPlacements();
}

CWnd* CWindowManager::OpenWindow(int row, CWndLayout* layout, int* result)
{
    // Set before the checks, so that an early return reports -1 without further code.
    if (result) *result = -1;
    if (row < 0 || row >= kWindowRowCount) return nullptr;
    const WindowTableRow& entry = WindowTable[row];
    if (m_windows[row]) {
        // An occupied slot is reused and the layout passed in is ignored. ShowChild acts on child
        // rows alone, so an open popup, dialog or sheet is returned as it stands.
        if (!(entry.kind & WND_KIND_TOWN_ONLY)) {
            ShowChild(row);
            if (result) *result = 0;
            return m_windows[row];
        }
        // A town-only sheet is made anew instead of being brought forward. The pending event is
        // tested after the close request, so the old sheet is asked to go even when no new one may
        // open.
        CloseWindow(row);
        CGame* game = GetGame();
        if (game && game->m_pTowns && game->m_pTowns->EventPending) return nullptr;
    }
    // The town-only mark is a flag added to the kind. The mask removes it, so that row 19 reaches
    // the framed sheet case like the other framed sheets.
    switch (entry.kind & WND_KIND_MASK) {
    case WND_KIND_CHILD: {
        auto* child = dynamic_cast<CBaseChildWnd*>(CreateRowObject(row));
        if (!child) return nullptr;
        m_windows[row] = child;
        child->m_nRow = row;
        // The layout is only stored; ShowChild hands it to CreateFromLayout when the window is
        // first wanted and each time it is created again.
        child->m_pLayout = layout;
        child->m_nResourceId = entry.resourceId;
        if (result) *result = 0;
        return child;
    }
    case WND_KIND_POPUP: {
        auto* popup = dynamic_cast<CBasePopupWnd*>(CreateRowObject(row));
        if (!popup) return nullptr;
        // The slot and m_nRow are filled before the window is created, so that code running during
        // the creation can already find the popup by its row.
        m_windows[row] = popup;
        popup->m_nRow = row;
        popup->m_nCaptionId = entry.resourceId;
        popup->CreateFromLayout(layout);
        if (result) *result = 0;
        // Read from the slot instead of from popup: if the slot was released during the creation,
        // the caller gets null and not a dead pointer.
        return m_windows[row];
    }
    case WND_KIND_POPUP_TRANSIENT: {
        auto* popup = dynamic_cast<CBasePopupWnd*>(CreateRowObject(row));
        if (!popup) return nullptr;
        // No slot is filled, so GetOpenWindow gives null for this row even while the popup shows.
        popup->m_nRow = row;
        popup->CreateFromLayout(layout);
        // Closing deletes it; a popup whose window never came is deleted here.
        if (popup->GetSafeHwnd()) {
            popup->SendMessage(WM_CLOSE);
        } else {
            // Only a layout marked Owned goes with its window; one without the mark stays the
            // caller's to delete.
            if (popup->m_pLayout && popup->m_pLayout->Owned) delete popup->m_pLayout;
            delete popup;
        }
        if (result) *result = 1;
        return nullptr;
    }
    case WND_KIND_MODELESS_DIALOG: {
        auto* dialog = dynamic_cast<CBaseDlg*>(CreateRowObject(row));
        if (!dialog) return nullptr;
        m_windows[row] = dialog;
        dialog->m_nRow = row;
        dialog->Setup(static_cast<UINT>(entry.resourceId), nullptr);
        if (result) *result = 0;
        return m_windows[row];
    }
    case WND_KIND_MODAL_DIALOG: {
        auto* dialog = dynamic_cast<CBaseDlg*>(CreateRowObject(row));
        if (!dialog) return nullptr;
        dialog->m_nRow = row;
        dialog->Setup(static_cast<UINT>(entry.resourceId), layout);
        // DoModal returns once the dialog has ended, so the object can be deleted straight after.
        // The result is kept in a local because it must outlast the dialog.
        const int modal = dialog->DoModal();
        delete dialog;
        if (result) *result = modal;
        return nullptr;
    }
    case WND_KIND_FRAMED_SHEET: {
        // The layout is required because its Id names the caption string. This test precedes
        // ReleaseSlot, so a call without a layout leaves the slot alone.
        if (!layout || !entry.runtimeClass) return nullptr;
        // Only a town-only row can still hold an object here, when its sheet stayed after the
        // close request above; other occupied rows have already returned.
        ReleaseSlot(row);
        auto* sheet = dynamic_cast<CBaseSheet*>(CreateRowObject(row));
        if (!sheet) return nullptr;
        auto* frame = new CSheetFrameWnd;
        // The slot holds the sheet and not its frame, which is why the closing methods go through
        // GetParent to reach the window with the caption.
        m_windows[row] = sheet;
        frame->m_pSheet = sheet;
        frame->m_nRow = row;
        frame->m_nCaptionId = layout->Id;
        sheet->Setup(layout, row, 0);
        CString caption;
        caption.LoadString(static_cast<unsigned>(layout->Id));
        if (!frame->Create(caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER, RECT{0, 0, 0, 0}, AfxGetMainWnd())) {
            ReleaseSlot(row);  // the frame deleted itself with its window
            return nullptr;
        }
        // WS_VISIBLE isn't among the styles passed to Create. A frame that was shown during its
        // creation all the same keeps its position and isn't centred.
        if (!frame->IsWindowVisible()) {
            frame->CenterOnOwner();
            frame->ShowWindow(SW_SHOW);
        }
        if (result) *result = 0;
        return m_windows[row];
    }
    case WND_KIND_MODAL_SHEET: {
        ReleaseSlot(row);
        auto* sheet = dynamic_cast<CBaseSheet*>(CreateRowObject(row));
        if (!sheet) return nullptr;
        sheet->Setup(layout, row, 0);
        const int modal = sheet->DoModal();
        delete sheet;
        if (result) *result = modal;
        return nullptr;
    }
    // Rows without a window, such as 0 to 2, end here with *result still -1.
    default: return nullptr;
    }
}

int CWindowManager::ReleaseSlot(int row)
{
    if (row < 0 || row >= kWindowRowCount || !m_windows[row]) return 0;
    CWnd* object = m_windows[row];
    // Emptied before the delete, so that code run by the destructor finds no half-destroyed object
    // in the slot, and a nested ReleaseSlot for the row returns 0 instead of deleting twice.
    m_windows[row] = nullptr;
    delete object;
    return 1;
}

int CWindowManager::ShowChild(int row)
{
    // A row of another kind gives null and is left alone, which lets OpenWindow call this for any
    // occupied slot.
    auto* child = WindowKindOf(row) == WND_KIND_CHILD ? dynamic_cast<CBaseChildWnd*>(m_windows[row]) : nullptr;
    if (!child) return 1;
    if (child->GetSafeHwnd() && (child->m_nState == 1 || child->m_nState == 2)) {
        child->RestoreAndActivate();
    } else {
        // A closed child keeps its object and layout, so it is created again from the same pair.
        child->CreateFromLayout(child->m_pLayout);
    }
    return 1;
}

void CWindowManager::CloseWindow(int row)
{
    if (row < 0 || row >= kWindowRowCount || !m_windows[row]) return;
    CWnd* window = m_windows[row];
    if (WindowKindOf(row) == WND_KIND_FRAMED_SHEET) window = window->GetParent();
    // This is a request that the window may refuse. Nothing here touches the slot, so a caller
    // that needs it empty must use EndWindow or ReleaseSlot.
    if (window && window->GetSafeHwnd()) window->SendMessage(WM_CLOSE);
}

void CWindowManager::EndWindow(int row)
{
    CloseWindow(row);
    // The slot is read again because WM_CLOSE may already have released it. A child row stops here
    // with its object kept. The row isn't range-checked in this method, so callers must pass a
    // valid one.
    if (!m_windows[row] || WindowKindOf(row) == WND_KIND_CHILD) return;
    CWnd* window = m_windows[row];
    if (WindowKindOf(row) == WND_KIND_FRAMED_SHEET) window = window->GetParent();
    // Its window's end releases the slot; an object without one goes here.
    if (window && window->GetSafeHwnd()) window->DestroyWindow();
    // When the window's end has already emptied the slot, this finds null and does nothing.
    ReleaseSlot(row);
}

void CWindowManager::CloseAll()
{
    // Runs from the last row down, so that the picture window in row 3, the first row with a
    // window, goes last.
    for (int row = kWindowRowCount - 1; row >= 0; --row) {
        if (!m_windows[row]) continue;
        EndWindow(row);
        // Closing released the slots of popups, dialogs and sheets.
        if (m_windows[row] && WindowKindOf(row) == WND_KIND_CHILD) delete m_windows[row];
        m_windows[row] = nullptr;
    }
}

void CWindowManager::CloseTownWindows()
{
    for (int row = 0; row < kWindowRowCount; ++row) {
        if (WindowTable[row].kind & WND_KIND_TOWN_ONLY) CloseWindow(row);
    }
    // Closed by name, whatever flags its row carries.
    CloseWindow(WND_CONTACT);
}

void CWindowManager::ClosePartyCommandWindows()
{
    const int rows[] = {WND_EQUIP, WND_MAGIC,  WND_ITEM,      WND_MISSION, WND_PARTY_TALK, WND_GIVE,
                        WND_REMOVE, WND_CONTACT, WND_FORMATION, WND_KEY,     WND_DIVIDE,     WND_REST};
    for (int row : rows) CloseWindow(row);
}

void CWindowManager::CloseAllButVisual()
{
    for (int row = 0; row <= WND_HISTORY; ++row) {
        // For the child rows this only sends WM_CLOSE, so their objects stay in the slots and
        // ShowChild can open them again.
        if (row != WND_VISUAL) EndWindow(row);
    }
}

int CWindowManager::ReassignStatusWindows(const int oldIds[6], const int newIds[6], CWnd* skip)
{
    CBaseChildWnd* status[6];
    CBaseChildWnd* detail[6];
    for (int slot = 0; slot < 6; ++slot) {
        // The twelve pointers are copied out first because the slots are cleared below and
        // refilled in a new order.
        status[slot] = dynamic_cast<CBaseChildWnd*>(m_windows[WND_STATUS_FIRST + slot]);
        detail[slot] = dynamic_cast<CBaseChildWnd*>(m_windows[WND_EXSTATUS_FIRST + slot]);
    }
    int keptFrom[6] = {-1, -1, -1, -1, -1, -1};  // new slot -> old slot kept
    bool kept[6] = {};
    // Stops at the first -1, so newIds must list its members without gaps. For old ids 5, 8, 9 and
    // new ids 9, 5, keptFrom becomes 2, 0 and the old slots 2 and 0 are kept.
    for (int i = 0; i < 6 && newIds[i] != -1; ++i) {
        int found = -1;
        for (int c = 0; c < 6; ++c) {
            if (oldIds[c] != -1 && oldIds[c] == newIds[i]) found = c;
        }
        // An id listed twice in newIds keeps its windows only for the first place, so that one
        // object never lands in two slots.
        if (found >= 0 && !kept[found]) {
            keptFrom[i] = found;
            kept[found] = true;
        }
    }
    for (int c = 0; c < 6; ++c) {
        if (kept[c]) continue;
        for (CBaseChildWnd* window : {status[c], detail[c]}) {
            // Only the window is closed; the child object is used again further down. The slots
            // still hold the old order at this point.
            if (window && window->GetSafeHwnd()) window->SendMessage(WM_CLOSE);
        }
    }
    for (int slot = 0; slot < 6; ++slot) {
        m_windows[WND_STATUS_FIRST + slot] = nullptr;
        m_windows[WND_EXSTATUS_FIRST + slot] = nullptr;
    }
    for (int i = 0; i < 6; ++i) {
        // In the example, slot 0 takes the windows of old slot 2 and slot 1 those of old slot 0. A
        // status window is told its party slot, a detail window its character's id.
        if (keptFrom[i] < 0) continue;
        if (CBaseChildWnd* window = status[keptFrom[i]]) {
            m_windows[WND_STATUS_FIRST + i] = window;
            window->m_nRow = WND_STATUS_FIRST + i;
            window->SetPartySlot(i);
        }
        if (CBaseChildWnd* window = detail[keptFrom[i]]) {
            m_windows[WND_EXSTATUS_FIRST + i] = window;
            window->m_nRow = WND_EXSTATUS_FIRST + i;
            window->SetCharacter(newIds[i]);
        }
    }
    // The objects not kept fill the empty rows from the top, in their old order.
    for (int first : {static_cast<int>(WND_STATUS_FIRST), static_cast<int>(WND_EXSTATUS_FIRST)}) {
        CBaseChildWnd* const* objects = first == WND_STATUS_FIRST ? status : detail;
        int next = 0;
        for (int c = 0; c < 6; ++c) {
            // In the example the unkept objects of old slots 1, 3, 4 and 5 go to slots 2 to 5, so
            // no object is lost and each can be opened for a later member.
            if (kept[c] || !objects[c]) continue;
            while (next < 6 && m_windows[first + next]) ++next;
            if (next == 6) break;
            m_windows[first + next] = objects[c];
            objects[c]->m_nRow = first + next;
        }
    }
    // Must follow the refill, for the broadcast closes status rows by position against the
    // roster's party size. The roster must therefore hold the new party before this method is
    // called.
    return RefreshWindows(UPDATE_PARTY_CHANGED, skip);
}

CWnd* CWindowManager::ShowStatusPopup(int characterId, DWORD style)
{
    if (!m_windows[WND_STATUS_POPUP]) {
        auto* layout = new CWndLayout;
        // Marks the layout as the window's to delete; the popup goes on using it after this call.
        layout->Owned = 1;
        layout->ById = 1;
        layout->Style |= style;
        layout->Placement = 3;
        OpenWindow(WND_STATUS_POPUP, layout);
        if (!m_windows[WND_STATUS_POPUP]) delete layout;  // the row's popup isn't there
    }
    auto* popup = dynamic_cast<CBasePopupWnd*>(m_windows[WND_STATUS_POPUP]);
    if (!popup) return nullptr;
    // Set after the opening for a new and an already open popup alike, so a second call switches
    // the popup to another character. The style counts only when the popup is created.
    if (popup->m_pLayout) popup->m_pLayout->CharacterId = characterId;
    popup->Refresh();
    popup->Invalidate(1);
    popup->UpdateWindow();
    return popup;
}

std::vector<RECT> CWindowManager::GetChildWindowRects(CWnd* skip) const
{
    std::vector<RECT> rects;
    for (int row = 0; row < kWindowRowCount; ++row) {
        CWnd* window = m_windows[row];
        // A child object can exist without a window, hence the test of the handle as well as of
        // the slot.
        if (!window || window == skip || WindowKindOf(row) != WND_KIND_CHILD || !window->GetSafeHwnd()) continue;
        RECT rect;
        window->GetWindowRect(&rect);
        rects.push_back(rect);
    }
    return rects;
}

