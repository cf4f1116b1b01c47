// The battle orders' icon sheet, loaded when a window first draws from it.
#include "base/dib_surface.h"
#include "battle/battle.h"
#include "resources/data_file_ids.h"

const CDibSurface* CBattle::GetCommandIcons()
{
    if (!CommandIconSurface) {
        CommandIconSurface = new CDibSurface;
        CommandIconSurface->LoadBitmap(IDS_WP_BOICO, true);
    }
    return CommandIconSurface->Width() > 0 ? CommandIconSurface : nullptr;
}
