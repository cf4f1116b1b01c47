// CDibSurface: the game's drawing surface, an 8-bit top-down DIB section with
// its own device context. Its pixels are indexes of the game palette; index 0
// is the transparent colour of every transparent copy and sprite draw. Every
// copy and blit is cut to the surfaces it touches: nothing outside them is
// read or written.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/repaint_target.h"
#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/geometry.h"

class CGraphicsManager;

class CDibSurface {
public:
    CDibSurface();
    // Create of that size (CGraphicsManager::CreateSurface).
    CDibSurface(int width, int height, CGraphicsManager* manager, RepaintTarget* owner);
    // LoadBitmap of the picture (the frame's wallpaper).
    CDibSurface(unsigned source, CGraphicsManager* manager, RepaintTarget* owner, bool sourceIsStringId);
    virtual ~CDibSurface();
    CDibSurface(const CDibSurface&) = delete;
    CDibSurface& operator=(const CDibSurface&) = delete;

    // A blank surface of that size with the game palette's colours.
    bool Create(int width, int height);
    // The picture's pixels, read as game-palette indexes, in a surface of its
    // size with the game palette's colours. A picture that can't be loaded
    // leaves the surface empty (0 x 0): copies from it draw nothing.
    bool LoadBitmap(unsigned source, bool sourceIsStringId);

    // Copies the whole surface to x, y of dc. With palette null, first takes
    // entries 10 to count - 11 of the current game palette into the colour
    // table and selects the game palette; otherwise selects palette after.
    // Returns RealizePalette's result.
    int Paint(platform::CDC& dc, int x, int y, const platform::CPalette* palette);
    void RepaintOwner();
    // The colour table takes the current palette's middle colours (all but
    // the ten static ones at each end), as a paint does.
    void TakeCurrentColours();
    // Loads a picture into a work surface and copies it to point (0, 0 when
    // null), with index 0 transparent when asked; 0 when it can't be loaded.
    int DrawBitmap(unsigned source, const platform::POINT* point, bool transparent, bool sourceIsStringId);

    // Rectangle copies (right and bottom exclusive); this surface is the target
    // unless the name says otherwise.
    void CopyTo(CDibSurface& target, platform::POINT point) const;
    void CopyFrom(const CDibSurface& source, const platform::POINT* point);
    void CopyRectFrom(const CDibSurface& source, platform::POINT point, const platform::RECT& rect);
    void CopyRectCheckeredTo(CDibSurface& target, platform::POINT point, const platform::RECT& rect) const;
    void CopyTransparentFrom(const CDibSurface& source, platform::POINT point);
    void CopyRectTransparentFrom(const CDibSurface& source, platform::POINT point, const platform::RECT& rect);
    void DissolveFrom(RepaintTarget* window, const CDibSurface& source, uint32_t msPerStep);
    void DissolveTransparentFrom(RepaintTarget* window, const CDibSurface& source, uint32_t msPerStep);
    void DissolveRectTransparentFrom(RepaintTarget* window, const CDibSurface& source, platform::POINT point,
                                     const platform::RECT& rect, uint32_t msPerStep);
    void MosaicRectFrom(const CDibSurface& source, platform::POINT point, const platform::RECT& rect, int blockSize);
    void CopyTileFrom(const CDibSurface& sheet, platform::POINT point, int tile);

    // Sprites and effects, limited by the clip rectangle (edges inclusive).
    // The current run-length sprite set: the unpacked TIL data, its byte count
    // and the frame box every frame is drawn in.
    void SetRunLengthSet(const void* data, size_t size, int boxWidth, int boxHeight);
    void DrawRunLengthSprite(int frame, int x, int y);
    void DrawRunLengthSpriteCheckered(int frame, int x, int y);
    int DrawBitmapKeyed(int x, int y, unsigned source, int key, bool sourceIsStringId);
    void DrawDib(int x, int y, const void* dib, int key);
    void ClearClipRect();
    void DrawSheetFrame(int frame, int x, int y, const void* sheet, int frameWidth, int frameHeight, int framesPerRow);
    void DrawCurrentSheetFrame(int frame, int x, int y);
    void DrawSheetFrameEffect(int frame, int x, int y, const void* sheet, int frameWidth, int frameHeight,
                              int framesPerRow, int effect, int p1, int p2, int p3, int p4);
    void FillRect(const platform::RECT& rect, int colour);
    int GetPixel(int x, int y) const;

    int Width() const { return m_section.Width(); }
    int Height() const { return m_section.Height(); }
    uint8_t* Row(int y) { return m_section.Row(y); }
    const uint8_t* Row(int y) const { return m_section.Row(y); }
    platform::DibSection& Section() { return m_section; }
    platform::CDC& GetDC() { return m_dc; }
    RepaintTarget* Owner() const { return m_owner; }

    // The clip rectangle of the sprite routines, edges inclusive; callers set
    // it before drawing. Reset to the 624 x 336 picture area with the bitmap.
    platform::RECT m_rcClip;

private:
    void Release();
    bool CreateSection(int width, int height, const platform::RGBQUAD* colours);
    void GamePaletteColours(platform::RGBQUAD* colours) const;
    void Dissolve(RepaintTarget* window, const CDibSurface& source, platform::POINT point, const platform::RECT& rect,
                  bool transparent, uint32_t msPerStep);
    void DrawRunLength(int frame, int x, int y, bool checkered);
    // The current sheet's frame as a source rectangle; false when the sheet
    // or the frame is missing.
    bool SheetFrameOrigin(int frame, int& left, int& top) const;
    const uint8_t* SheetPixel(int x, int y) const;

    platform::DibSection m_section;
    platform::CDC m_dc;
    CGraphicsManager* m_manager = nullptr;
    RepaintTarget* m_owner = nullptr;

    const uint8_t* m_runLengthSet = nullptr;
    size_t m_runLengthSize = 0;
    int m_boxWidth = 0;
    int m_boxHeight = 0;
    const void* m_sheet = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_framesPerRow = 0;
};
