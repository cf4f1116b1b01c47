// The items' icons from the two icon sheets, and the explanation popup.
#include "game/item_catalog.h"

#include "base/dib_surface.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/geometry.h"

using platform::POINT;
using platform::RECT;

namespace {

// Cells on the second sheet count from this id, so 302 is its cell 0; every lower id, 272-301
// included, uses its own number as the cell on the first sheet.
constexpr int kSecondSheetFirstId = 302;
constexpr int kIconsPerRow = 16;
constexpr int kIconSize = 32;
constexpr int kCrossOutColour = 11;

// The game object's icon sheet of an id and the id's cell on it; null for
// an id of neither sheet or a sheet not loaded.
const CDibSurface* IconSheet(int id, int& cell)
{
    // The cell is set only once the id has passed this check, so callers must test the returned
    // sheet before using it.
    CGame* game = GetGame();
    if (!game || id < 0 || id > kLastItemId) return nullptr;
    const bool second = id >= kSecondSheetFirstId;
    cell = second ? id - kSecondSheetFirstId : id;
    const CDibSurface* sheet = game->m_pSurface[second ? 5 : 4];
    // A surface with no width counts as not loaded, and its items are simply not drawn.
    return sheet && sheet->Width() > 0 ? sheet : nullptr;
}

}  // namespace

void CItemCatalog::DrawRecordIcon(CDibSurface& surface, int x, int y, const ItemRecord& record) const
{
    int cell = 0;
    const CDibSurface* sheet = IconSheet(record.Id, cell);
    if (!sheet) return;
    // Cells run left to right, 16 to a row. Id 325 is cell 23, in column 7 of row 1, so its icon
    // starts at 224, 32.
    const int left = (cell % kIconsPerRow) * kIconSize;
    const int top = (cell / kIconsPerRow) * kIconSize;
    surface.CopyRectTransparentFrom(*sheet, POINT{x, y}, RECT{left, top, left + kIconSize, top + kIconSize});
}

// An id outside the table yields a record with id -1, for which IconSheet finds no sheet, so
// nothing is drawn.
void CItemCatalog::DrawItemIcon(CDibSurface& surface, int x, int y, int id) const
{
    ItemRecord record;
    GetItemRecord(record, id);
    DrawRecordIcon(surface, x, y, record);
}

void CItemCatalog::DrawRecordIconChecked(CDibSurface& surface, POINT position, const ItemRecord& record,
                                         int check) const
{
    // The icon goes down first because the checkerboard is drawn over it.
    DrawRecordIcon(surface, position.x, position.y, record);
    CGame* game = GetGame();
    // Without a chosen player there is nobody to test the item against, so the icon stays plain.
    if (check == -1 || record.Id < 0 || !game || !game->m_pRoster || game->m_pRoster->PlayerIndex < 0) return;
    if (CanUseItem(record, game->m_pRoster->PlayerIndex)) return;
    for (int row = 0; row < kIconSize; ++row) {
        const int y = position.y + row;
        // The pixels are written straight into the surface's rows, so rows and columns outside it
        // must be skipped here.
        if (y < 0 || y >= surface.Height()) continue;
        for (int column = 0; column < kIconSize; ++column) {
            const int x = position.x + column;
            // Marks the pixels where row plus column is odd: half of the 1024, which leaves the
            // icon recognisable underneath.
            if ((row + column) % 2 == 1 && x >= 0 && x < surface.Width())
                surface.Row(y)[x] = kCrossOutColour;
        }
    }
}

void CItemCatalog::DrawItemIconChecked(CDibSurface& surface, POINT position, int id, int check) const
{
    ItemRecord record;
    GetItemRecord(record, id);
    DrawRecordIconChecked(surface, position, record, check);
}

void CItemCatalog::ExplainItem(const ItemRecord& record) const
{
    const ItemRecord copy = record;
    Screen().ExplainItem(copy);
}

void CItemCatalog::ExplainItemById(int id) const
{
    ItemRecord record;
    GetItemRecord(record, id);
    ExplainItem(record);
}
