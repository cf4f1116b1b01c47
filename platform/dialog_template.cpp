/*
 * Keeps one process-wide list of installed template tables, searches it by id, and turns dialog
 * units into pixels. Tables are installed before lookups, and the list holds only pointers to
 * them. To size a dialog, a caller gets base units from its font, then passes them to the two
 * conversions.
 */
#include "platform/dialog_template.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/gdi_constants.h"
#include "platform/text_layout.h"

namespace platform {

namespace {

struct Table {
    const DialogTemplate* templates;
    size_t count;
};

std::vector<Table>& Tables()
{
    static std::vector<Table> tables;
    return tables;
}

// A null face counts as FixedSys.
bool IsFixedSys(const char* face)
{
    if (!face) return true;
    const char name[] = "fixedsys";
    if (std::strlen(face) != sizeof(name) - 1) return false;
    for (size_t i = 0; i < sizeof(name) - 1; ++i) {
        const char c = face[i] >= 'A' && face[i] <= 'Z' ? static_cast<char>(face[i] - 'A' + 'a') : face[i];
        if (c != name[i]) return false;
    }
    return true;
}

// Multiplies in 64 bits and rounds halves away from zero: 5 * 7 / 4 is (35 + 2) / 4 = 9, and -5
// gives -9.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

void InstallDialogTemplates(const DialogTemplate* templates, size_t count)
{
    // The address alone identifies a table, so installing it again changes nothing, even with
    // another count.
    for (const Table& table : Tables()) {
        if (table.templates == templates) return;
    }
    Tables().push_back({templates, count});
}

void ClearDialogTemplates() { Tables().clear(); }

const DialogTemplate* FindDialogTemplate(unsigned id)
{
    for (const Table& table : Tables()) {
        const DialogTemplate* end = table.templates + table.count;
        // Binary search, hence the sorted ids; when two tables share an id, the one installed
        // first wins.
        const DialogTemplate* found = std::lower_bound(table.templates, end, id,
                                                       [](const DialogTemplate& t, unsigned key) { return t.id < key; });
        if (found != end && found->id == id) return found;
    }
    return nullptr;
}

DialogBaseUnits GetFontDialogBaseUnits(const char* face, int points)
{
    // FixedSys is a raster font of one size, the system font's cell.
    if (IsFixedSys(face) || points <= 0) return DialogBaseUnits{kSystemFontCharWidth, kSystemFontHeight};
    CFont font;
    // CreatePointFont takes tenths of a point.
    font.CreatePointFont(points * 10, face);
    TEXTMETRIC metrics;
    font.GetTextMetrics(&metrics);
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int width = TextWidth(letters, 52, font.PixelHeight());
    // Adding half of 52 rounds the average: a width of 390 gives 416 / 52 = 8.
    return DialogBaseUnits{(width + 26) / 52, metrics.tmHeight + metrics.tmExternalLeading};
}

int DialogXToPixels(int x, DialogBaseUnits units) { return MulDiv(x, units.cx, 4); }

int DialogYToPixels(int y, DialogBaseUnits units) { return MulDiv(y, units.cy, 8); }

}  // namespace platform
