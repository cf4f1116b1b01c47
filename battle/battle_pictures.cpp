// The picture cache: sprite sheets loaded by string id on first use.
#include "base/dib.h"
#include "base/memory_block.h"
#include "battle/battle.h"

int CBattle::GetPicture(int stringId)
{
    for (int i = 0; i < kPictureCacheSize; ++i)
        if (PictureCacheIds[i] == stringId && stringId != 0) return i;
    for (int i = 0; i < kPictureCacheSize; ++i) {
        if (PictureCacheIds[i] != 0) continue;
        // A picture that can't be read keeps its entry with no picture (the
        // loader has told the player); the scene draws nothing for it.
        PictureCacheIds[i] = stringId;
        PictureCache[i] = LoadDibFromSource(static_cast<unsigned>(stringId), true);
        return i;
    }
    // A full cache gives up its entries in turn: the sheet a frame needs is
    // the one it gets.
    const int i = NextEviction;
    NextEviction = (NextEviction + 1) % kPictureCacheSize;
    FreeBlock(PictureCache[i]);
    PictureCacheIds[i] = stringId;
    PictureCache[i] = LoadDibFromSource(static_cast<unsigned>(stringId), true);
    return i;
}

void CBattle::ReleasePicture(int stringId)
{
    for (int i = 0; i < kPictureCacheSize; ++i) {
        if (PictureCacheIds[i] != stringId || stringId == 0) continue;
        FreeBlock(PictureCache[i]);
        PictureCache[i] = nullptr;
        PictureCacheIds[i] = 0;
        return;
    }
}

void CBattle::ReleaseAllPictures()
{
    for (void*& sheet : FixedSheets) {
        FreeBlock(sheet);
        sheet = nullptr;
    }
    for (int i = 0; i < kPictureCacheSize; ++i) {
        FreeBlock(PictureCache[i]);
        PictureCache[i] = nullptr;
        PictureCacheIds[i] = 0;
    }
    NextEviction = 0;
}
