/*
 * Shows a participant's spoken line in a balloon beside the battle picture. Creation completes the
 * layout with caption, owner, size and placement before the base class makes the window, and
 * painting then draws the stored text. The height follows from the length of the text, and the
 * placement from the layout's mode and the speaker's side.
 */
#include "battle/ui/battle_popup_wnd.h"

#include <cstring>

#include "base/draw_helpers.h"
#include "base/wnd_sizer.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/ui/battle_command_dlg.h"
#include "battle/ui/select_target_dlg.h"
#include "game/game.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/text_layout.h"
#include "platform/wnd.h"
#include "shell/visual_wnd.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBattlePopupWnd, CBasePopupWnd)

int CBattlePopupWnd::HeightUnitsForText(int bytes)
{
    // Text is counted at two bytes a character, rounded up: 41 bytes make 21 characters, thus 2
    // lines and a height of 96.
    const int characters = (bytes + 1) / 2;
    const int lines = characters / kCharactersPerLine + (characters % kCharactersPerLine != 0 ? 1 : 0);
    // The additional 32 units are the margins of 16 above and below the text rectangle.
    return (lines + 1) * 32;
}

int CBattlePopupWnd::PlacementFor(int corner, bool playerSide)
{
    if (corner) return playerSide ? 5 : 4;
    return playerSide ? 6 : 7;
}

int CBattlePopupWnd::CreateFromLayout(CWndLayout* layout)
{
    // A null layout keeps the one already held, and a new one is made only if there is none.
    if (layout) m_pLayout = layout;
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    const int speaker = m_pLayout->CharacterId;
    const CBattle* battle = CurrentBattle();
    m_strCaption = battle ? battle->GetParticipantName(speaker) : CString();
    m_pLayout->Caption = m_strCaption;
    CVisualWnd* picture = m_pGame ? m_pGame->m_pVisualWnd : nullptr;
    m_pLayout->OwnerWindow = picture && picture->GetSafeHwnd() ? picture : nullptr;
    m_pLayout->Style = 0;

    m_strText = m_pLayout->Text ? m_pLayout->Text : "";
    const int height = HeightUnitsForText(static_cast<int>(std::strlen(m_strText)));
    m_pSizer->SetClientSizeInFontUnits(kWidthUnits, height, -1, -1, -1);
    m_rcText = RECT{16, 16, kWidthUnits - 16, height - 16};
    // Without a battle, or for the scene and group ids, the balloon is placed as for the other
    // side.
    const bool playerSide = battle && !IsSceneOrGroup(speaker) && battle->GetSide(speaker) == 0;
    m_pLayout->Placement = PlacementFor(m_pLayout->Mode, playerSide);

    const int created = CBasePopupWnd::CreateFromLayout(m_pLayout);
    if (!created) return 0;
    // Shown without being activated, so the focus stays where it was. The immediate update paints
    // the balloon before WaitForClick holds up the caller.
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
    if (m_pLayout->WaitForClick == 1) WaitForClick();
    return created;
}

void CBattlePopupWnd::OnPaint(CDC& dc)
{
    DrawTextLabel(dc, *m_pSizer, m_rcText, m_strText, DT_WORDBREAK, PALETTEINDEX(0), 0, LABEL_NO_BACKGROUND);
}
