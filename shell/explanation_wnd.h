// CExplanationWnd: the explanation of one item (row WND_EXPLANATION), a
// transient popup titled "說明": the item's icon, name, kind and hands, two
// rows of value cells and its description, shown until the player presses a
// key or a mouse button. The layout's Pointer names the record to explain.
#pragma once

#include "platform/object.h"
#include "shell/base_popup_wnd.h"

class CItemCatalog;
struct ItemRecord;

class CExplanationWnd : public CBasePopupWnd {
    DECLARE_DYNCREATE(CExplanationWnd)

public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 208;

    CExplanationWnd();
    ~CExplanationWnd() override;

    // Creates, places and shows the popup, then waits for the click.
    int CreateFromLayout(CWndLayout* layout) override;
    // Redraws the card; 0 without a window.
    int Refresh() override;
    CDibSurface* GetSurface() const { return m_pSurface; }

    // The level cells (0-9) an item shows: attack, defence, speed and
    // handling on the first row, the four enhancements on the second.
    static void ValueCells(const CItemCatalog& catalog, const ItemRecord& record, int (&cells)[8]);

    CDibSurface* m_pSurface = nullptr;
    CItemCatalog* m_pItemCatalog = nullptr;

protected:
    void OnPaint(platform::CDC& dc) override;

private:
    // The record the layout names; null for none or an empty slot.
    const ItemRecord* Item() const;
    void DrawPictures(const ItemRecord& record);
    void DrawTexts(const ItemRecord& record);
};
