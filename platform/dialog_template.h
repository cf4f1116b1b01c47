// Dialog templates: the program's own tables of its dialogs and property
// pages (resources/), found by id. Sizes are dialog units of the template's
// font: a quarter of its average character width across, an eighth of its
// height down.
#pragma once

#include <cstddef>

#include "platform/win_types.h"

namespace platform {

enum class ControlKind {
    Button,    // push, default push, check box, radio button or group box by style
    Static,    // text or icon by style
    Edit,
    ListBox,
    ComboBox,
    UpDown,    // with its buddy: the edit before it in the template (UDS_AUTOBUDDY)
    Trackbar,
};

struct DialogControlTemplate {
    int id;
    ControlKind kind;
    const char* text;  // code page 950; for a combo box its initial rows, each ended by '\n';
                       // for a static icon "#" and the icon's resource id
    int x, y, cx, cy;
    DWORD style;       // WS_ bits and the control's own
};

struct DialogTemplate {
    unsigned id;
    const char* caption;
    int cx, cy;
    int fontPoints;
    const char* fontFace;
    DWORD style;
    const DialogControlTemplate* controls;
    size_t controlCount;
};

// templates must be sorted by id and live as long as the program; a second
// call adds another table (the game installs one table per part of it).
void InstallDialogTemplates(const DialogTemplate* templates, size_t count);
// Removes every installed table.
void ClearDialogTemplates();

// The template of this id, or null.
const DialogTemplate* FindDialogTemplate(unsigned id);

// The dialog base units of a font: the average character width and the
// height in pixels ("FixedSys" is the 8 x 16 cell of the system font).
struct DialogBaseUnits {
    int cx;
    int cy;
};
DialogBaseUnits GetFontDialogBaseUnits(const char* face, int points);
// Dialog units to pixels (MulDiv rounding) and back.
int DialogXToPixels(int x, DialogBaseUnits units);
int DialogYToPixels(int y, DialogBaseUnits units);

}  // namespace platform
