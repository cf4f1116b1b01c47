// The generator's painter against Qt's own: each primitive drawn once by
// Qt 6.4's painter (antialiased, white on a transparent premultiplied
// picture) and its alpha written here, so that no Qt release is needed to
// run the comparison. Most pixels are the same; where the engine's own
// integer steps differ from the painter's exact areas (sloping edges of
// curves, round ends and joins) each pixel is within the case's tolerance
// and on the same side of the colour reduction's cut at 128.
#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/art_raster.h"

namespace {

using datagen::ArtPainter;

// Opaque white, drawn on a transparent picture: the alpha a pixel ends with then tells how
// strongly it was painted, from 0 to 255, so the rows below need that one channel and no colours.
const QColor kWhite(255, 255, 255);

// The source for the drawImage tests. Its pixels all have alpha 255, so a smaller number in the
// expected rows comes from the clip or from the picture's own edge. In the case moved by (1, 1) it
// lies over pixels 1 to 8 both ways, and the clip rectangle over columns 3 to 6 and rows 2 to 6,
// so there the clip alone sets the bounds.
QImage Picture()
{
    QImage picture(8, 8, QImage::Format_ARGB32_Premultiplied);
    // fill with an integer writes the pixel value as it stands, in the picture's own format. At
    // alpha 255 premultiplying changes nothing, so all ones is opaque white here too.
    picture.fill(0xffffffffu);
    return picture;
}

// One case of the table in PrimitivesGiveQtsPixels. The entries there give their values by
// position, so the order of the fields here is part of the table: a field put in between would
// shift the values after it in each entry.
struct Primitive {
    std::string name;
    // The size of the canvas. The height has to equal the number of strings in rows, which the
    // test asserts; the width is how many numbers are read from each string.
    int width, height;
    // How far a pixel may lie from Qt's; 0: the same.
    int tolerance;
    // Run once by Drawn, on a blank canvas with antialiasing already on. Pen, brush, clip and
    // transform set in here belong to that one painter and are gone with it, so the cases can
    // stand in any order. An EXPECT inside, such as those on drawImage's result, is reported with
    // the case's name.
    std::function<void(ArtPainter&)> draw;
    std::vector<std::string> rows;  // Qt's alpha, a row of numbers each
};

// Draws one case on a canvas of its own, so that nothing of an earlier case lies under it. The
// caller gets the whole picture and reads the alpha from it.
QImage Drawn(const Primitive& c)
{
    QImage image(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Antialiased edges are blended with what is already
    // there, so without a transparent start the alphas would be noise.
    image.fill(0);
    ArtPainter p(&image);
    // Qt's numbers were taken with antialiasing, so the hint has to be set before the case draws;
    // the partly covered values such as 63, 127 and 128 depend on it.
    p.setRenderHint(ArtPainter::Antialiasing, true);
    c.draw(p);
    return image;
}

// Writes the alphas as text: one space between numbers, none before the first, and a line break
// after each row, the last included. A picture 2 wide and 1 high with alphas 0 and 255 gives "0
// 255\n". It serves as the message of a failed case and, in the two later tests, as the value
// compared, so FarAndNonFiniteCornersDrawOnlyWhatIsInside, which spells such text out by hand,
// must change with this format.
std::string AlphaGrid(const QImage& image)
{
    std::ostringstream grid;
    for (int y = 0; y < image.height(); ++y) {
        // pixel() turns a premultiplied value back into a plain one, which alters the colour
        // channels but not the alpha, so the number is the one stored in the picture.
        for (int x = 0; x < image.width(); ++x) grid << (x ? " " : "") << qAlpha(image.pixel(x, y));
        grid << "\n";
    }
    return grid.str();
}

// Draws each case afresh and compares it pixel by pixel with the rows Qt gave. A pixel that
// differs too much doesn't end the case: the result is gathered and reported once, with the whole
// picture drawn, and the next case still runs.
TEST(ArtPainter, PrimitivesGiveQtsPixels)
{
    // How to read the rows: 255 is a pixel covered whole, 127 or 128 one covered by half, 63 or 64
    // by a quarter. The rectangle from x = 1.5 to 4.5 covers half of column 1, all of columns 2
    // and 3 and half of column 4, hence 127 255 255 127. Which way a half is rounded is part of
    // what is tested: at tolerance 0 a 128 in place of a 127 fails. The lambdas capture nothing;
    // kWhite and Picture are reachable because they stand at namespace scope.
    const std::vector<Primitive> table = {
        {"a point a pixel wide at whole coordinates", 5, 5, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1)); p.drawPoint(QPointF(2, 2)); },
         {"  0   0   0   0   0",
         "  0   0   0   0   0",
         "  0   0 255   0   0",
         "  0   0   0   0   0",
         "  0   0   0   0   0"}},
        {"a point at half coordinates", 5, 5, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1)); p.drawPoint(QPointF(2.5, 2.5)); },
         {"  0   0   0   0   0",
         "  0   0   0   0   0",
         "  0   0   0   0   0",
         "  0   0   0 255   0",
         "  0   0   0   0   0"}},
        {"a cosmetic pen's point", 5, 5, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 0)); p.drawPoint(QPointF(2, 2)); },
         {"  0   0   0   0   0",
         "  0   0   0   0   0",
         "  0   0 255   0   0",
         "  0   0   0   0   0",
         "  0   0   0   0   0"}},
        {"a point of a 3 px pen", 7, 7, 3,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 3)); p.drawPoint(QPointF(3, 3)); },
         {"  0   0   0   0   0   0   0",
         "  0  63 127 127  65   0   0",
         "  0 127 255 255 131   0   0",
         "  0 127 255 255 131   0   0",
         "  0  63 127 127  65   0   0",
         "  0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0"}},
        {"edges on half pixels", 6, 3, 0,
         [](ArtPainter& p) { p.setPen(Qt::NoPen); p.setBrush(kWhite); p.drawRect(QRectF(1.5, 0, 3, 3)); },
         {"  0 127 255 255 127   0",
         "  0 127 255 255 127   0",
         "  0 127 255 255 127   0"}},
        {"a polygon's edges on half pixels", 10, 10, 0,
         [](ArtPainter& p) { p.setPen(Qt::NoPen); p.setBrush(kWhite); p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(8.5, 1.5), QPointF(1.5, 8.5)})); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0  64 128 128 128 128 128 128  32   0",
         "  0 128 255 255 255 255 255 128   0   0",
         "  0 128 255 255 255 255 128   0   0   0",
         "  0 128 255 255 255 128   0   0   0   0",
         "  0 128 255 255 128   0   0   0   0   0",
         "  0 128 255 128   0   0   0   0   0   0",
         "  0 128 128   0   0   0   0   0   0   0",
         "  0  32   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a 1 px pen on whole pixels", 8, 5, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1)); p.drawLine(QPointF(1, 2), QPointF(6, 2)); },
         {"  0   0   0   0   0   0   0   0",
         " 63 127 127 127 127 127  63   0",
         " 64 128 128 128 128 128  64   0",
         "  0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0"}},
        {"a 1 px pen on half pixels", 8, 5, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1)); p.drawLine(QPointF(1.5, 2.5), QPointF(6.5, 2.5)); },
         {"  0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0",
         "  0 255 255 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0"}},
        {"a 3 px pen on whole pixels", 10, 7, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 3)); p.drawLine(QPointF(2, 3), QPointF(7, 3)); },
         {"  0   0   0   0   0   0   0   0   0   0",
         " 63 127 127 127 127 127 127 127  63   0",
         "127 255 255 255 255 255 255 255 127   0",
         "127 255 255 255 255 255 255 255 127   0",
         " 63 127 127 127 127 127 127 127  63   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a 3 px pen on half pixels", 10, 7, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 3)); p.drawLine(QPointF(2.5, 3.5), QPointF(7.5, 3.5)); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a 3 px pen with flat caps", 10, 7, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::FlatCap)); p.drawLine(QPointF(2, 3), QPointF(7, 3)); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0   0 127 127 127 127 127   0   0   0",
         "  0   0 255 255 255 255 255   0   0   0",
         "  0   0 255 255 255 255 255   0   0   0",
         "  0   0 127 127 127 127 127   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a 45-degree hairline", 8, 8, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1)); p.drawLine(QPointF(1, 1), QPointF(6, 6)); },
         {" 63   0   0   0   0   0   0   0",
         " 64 127   0   0   0   0   0   0",
         "  0 128 127   0   0   0   0   0",
         "  0   0 128 127   0   0   0   0",
         "  0   0   0 128 127   0   0   0",
         "  0   0   0   0 128 127   0   0",
         "  0   0   0   0   0 128  63   0",
         "  0   0   0   0   0   0  64   0"}},
        {"a 45-degree hairline on half pixels", 8, 8, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1)); p.drawLine(QPointF(1.5, 1.5), QPointF(6.5, 6.5)); },
         {"  0 127   0   0   0   0   0   0",
         "  0 128 127   0   0   0   0   0",
         "  0   0 128 127   0   0   0   0",
         "  0   0   0 128 127   0   0   0",
         "  0   0   0   0 128 127   0   0",
         "  0   0   0   0   0 128 127   0",
         "  0   0   0   0   0   0 128   0",
         "  0   0   0   0   0   0   0   0"}},
        {"a dashed hairline", 24, 3, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1, Qt::DashLine)); p.drawLine(QPointF(0.5, 1.5), QPointF(23.5, 1.5)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dotted hairline", 24, 3, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1, Qt::DotLine)); p.drawLine(QPointF(0.5, 1.5), QPointF(23.5, 1.5)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "255   0   0 255   0   0 255   0   0 255   0   0 255   0   0 255   0   0 255   0   0 255   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dash-dot hairline", 24, 3, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1, Qt::DashDotLine)); p.drawLine(QPointF(0.5, 1.5), QPointF(23.5, 1.5)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "255 255 255 255   0   0 255   0   0 255 255 255 255   0   0 255   0   0 255 255 255 255   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dash-dot-dot hairline", 24, 3, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1, Qt::DashDotDotLine)); p.drawLine(QPointF(0.5, 1.5), QPointF(23.5, 1.5)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "255 255 255 255   0   0 255   0   0 255   0   0 255 255 255 255   0   0 255   0   0 255   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dashed hairline on whole pixels", 24, 3, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1, Qt::DashLine)); p.drawLine(QPointF(0, 1), QPointF(23, 1)); },
         {"127 127 127   0   0 127 127 127 127   0   0 127 127 127 127   0   0 127 127 127 127   0   0  63",
         "128 128 128   0   0 128 128 128 128   0   0 128 128 128 128   0   0 128 128 128 128   0   0  64",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dashed hairline round a rectangle", 12, 12, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1, Qt::DashLine)); p.setBrush(Qt::NoBrush); p.drawRect(QRectF(1.5, 1.5, 9, 9)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 127 255 255 255   0   0 255 255 255 191   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 255   0   0   0   0   0   0   0   0   0   0",
         "  0 255   0   0   0   0   0   0   0   0 255   0",
         "  0 255   0   0   0   0   0   0   0   0 255   0",
         "  0 255   0   0   0   0   0   0   0   0 255   0",
         "  0   0   0   0   0   0   0   0   0   0 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 255   0   0   0   0   0   0   0   0   0   0",
         "  0 191 255 255   0   0 255 255 255 255 127   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dotted pen 1.3 px wide", 24, 3, 1,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 1.3, Qt::DotLine)); p.drawLine(QPointF(0.5, 1.5), QPointF(23.5, 1.5)); },
         {" 38  38  17   9  38  38  13  13  38  38   9  17  38  38   5  21  38  38   1  24  38  36   0   0",
         "255 255 114  63 255 255  89  89 255 255  63 114 255 255  38 140 255 255  12 165 255 242   0   0",
         " 38  38  17   9  38  38  13  13  38  38   9  17  38  38   5  21  38  38   1  24  38  36   0   0"}},
        {"a dashed 2 px pen", 30, 4, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::DashLine)); p.drawLine(QPointF(1, 2), QPointF(29, 2)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "255 255 255 255 255 255 255 255 255 255   0   0 255 255 255 255 255 255 255 255 255 255   0   0 255 255 255 255 255 255",
         "255 255 255 255 255 255 255 255 255 255   0   0 255 255 255 255 255 255 255 255 255 255   0   0 255 255 255 255 255 255",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dotted 2 px pen", 30, 4, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::DotLine)); p.drawLine(QPointF(1, 2), QPointF(29, 2)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0",
         "255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0 255 255 255 255   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dash-dot 2 px pen with flat caps", 30, 4, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::DashDotLine, Qt::FlatCap)); p.drawLine(QPointF(1, 2), QPointF(29, 2)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 255 255 255 255 255 255 255 255   0   0   0   0 255 255   0   0   0   0 255 255 255 255 255 255 255 255   0   0   0",
         "  0 255 255 255 255 255 255 255 255   0   0   0   0 255 255   0   0   0   0 255 255 255 255 255 255 255 255   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a custom dash pattern with an offset", 30, 4, 0,
         [](ArtPainter& p) { QPen pen(kWhite, 2, Qt::CustomDashLine, Qt::FlatCap); pen.setDashPattern({3, 1, 1, 2}); pen.setDashOffset(1.5); p.setPen(pen); p.drawLine(QPointF(1, 2), QPointF(29, 2)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 255 255 255   0   0 255 255   0   0   0   0 255 255 255 255 255 255   0   0 255 255   0   0   0   0 255 255 255   0",
         "  0 255 255 255   0   0 255 255   0   0   0   0 255 255 255 255 255 255   0   0 255 255   0   0   0   0 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a custom dash pattern with an offset on a hairline", 24, 3, 0,
         [](ArtPainter& p) { QPen pen(kWhite, 1, Qt::CustomDashLine, Qt::FlatCap); pen.setDashPattern({3, 2, 1, 2}); pen.setDashOffset(2); p.setPen(pen); p.drawLine(QPointF(0.5, 1.5), QPointF(23.5, 1.5)); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "127   0   0 255   0   0 255 255 255   0   0 255   0   0 255 255 255   0   0 255   0   0 255 127",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a miter join", 14, 12, 1,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)); p.drawPolyline(QPolygonF({QPointF(2, 10), QPointF(6, 3), QPointF(10, 10)})); },
         {"  0   0   0   0   0   1   1   0   0   0   0   0   0   0",
         "  0   0   0   0   0  77  76   0   0   0   0   0   0   0",
         "  0   0   0   0   6 219 218   6   0   0   0   0   0   0",
         "  0   0   0   0 115 255 255 114   0   0   0   0   0   0",
         "  0   0   0  21 241 255 255 240  21   0   0   0   0   0",
         "  0   0   0 151 255 188 188 255 151   0   0   0   0   0",
         "  0   0  46 253 253  45  45 253 253  45   0   0   0   0",
         "  0   1 188 255 151   0   0 151 255 188   1   0   0   0",
         "  0  78 255 240  21   0   0  21 241 255  77   0   0   0",
         "  0 150 255 114   0   0   0   0 115 255 150   0   0   0",
         "  0   0  69   6   0   0   0   0   6  69   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a sharp miter join", 14, 12, 1,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)); p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(7, 2), QPointF(10, 10)})); },
         {"  0   0   0   0   0   0 129 129   0   0   0   0   0   0",
         "  0   0   0   0   0   2 224 224   2   0   0   0   0   0",
         "  0   0   0   0   0  65 255 255  65   0   0   0   0   0",
         "  0   0   0   0   0 161 255 255 161   0   0   0   0   0",
         "  0   0   0   0  13 245 255 255 245  13   0   0   0   0",
         "  0   0   0   0  97 255 193 193 255  97   0   0   0   0",
         "  0   0   0   0 193 255  97  97 255 193   0   0   0   0",
         "  0   0   0  35 255 245  13  13 245 255  35   0   0   0",
         "  0   0   0 129 255 161   0   0 161 255 129   0   0   0",
         "  0   0   0 179 255  65   0   0  65 255 179   0   0   0",
         "  0   0   0   0  46   2   0   0   2  46   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a square miter join", 12, 12, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)); p.drawPolyline(QPolygonF({QPointF(2, 9), QPointF(9, 9), QPointF(9, 2)})); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0 255 255 255 255 255 255 255 255   0   0",
         "  0   0 255 255 255 255 255 255 255 255   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a square bevel join", 12, 12, 0,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin)); p.drawPolyline(QPolygonF({QPointF(2, 9), QPointF(9, 9), QPointF(9, 2)})); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0 255 255 255 255 255 255 255 255   0   0",
         "  0   0 255 255 255 255 255 255 255 128   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a round join", 12, 12, 3,
         [](ArtPainter& p) { p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin)); p.drawPolyline(QPolygonF({QPointF(2, 9), QPointF(9, 9), QPointF(9, 2)})); },
         {"  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0   0   0   0   0   0   0 255 255   0   0",
         "  0   0 255 255 255 255 255 255 255 255   0   0",
         "  0   0 255 255 255 255 255 255 255 201   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a picture under a clip rectangle, moved", 10, 10, 0,
         [](ArtPainter& p) { p.translate(1, 1); p.setClipRect(QRect(2, 1, 4, 5)); EXPECT_TRUE(p.drawImage(0, 0, Picture())); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0 255 255 255 255   0   0   0",
         "  0   0   0 255 255 255 255   0   0   0",
         "  0   0   0 255 255 255 255   0   0   0",
         "  0   0   0 255 255 255 255   0   0   0",
         "  0   0   0 255 255 255 255   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a picture under a clip path of two parts", 10, 10, 0,
         [](ArtPainter& p) { datagen::ArtPath a; a.addRect(QRectF(0.5, 0.5, 3, 3)); datagen::ArtPath b; b.addRect(QRectF(5, 5, 4, 4)); p.setClipPath(a.united(b)); EXPECT_TRUE(p.drawImage(1, 1, Picture())); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0 255 255 128   0   0   0   0   0   0",
         "  0 255 255 128   0   0   0   0   0   0",
         "  0 128 128  64   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a fill under a clip path with a hole", 10, 10, 0,
         [](ArtPainter& p) { datagen::ArtPath a; a.addRect(QRectF(1, 1, 8, 8)); datagen::ArtPath b; b.addRect(QRectF(3.5, 3, 3, 4)); p.setClipPath(a.subtracted(b)); p.fillRect(QRectF(0, 0, 10, 10), kWhite); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0 255 255 128   0   0 128 255 255   0",
         "  0 255 255 128   0   0 128 255 255   0",
         "  0 255 255 128   0   0 128 255 255   0",
         "  0 255 255 128   0   0 128 255 255   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0 255 255 255 255 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a fill under a clip path of two parts", 10, 10, 0,
         [](ArtPainter& p) { datagen::ArtPath a; a.addRect(QRectF(1, 1, 3, 3)); datagen::ArtPath b; b.addRect(QRectF(6, 5, 3, 4)); p.setClipPath(a.united(b)); p.fillRect(QRectF(0, 0, 10, 10), kWhite); },
         {"  0   0   0   0   0   0   0   0   0   0",
         "  0 255 255 255   0   0   0   0   0   0",
         "  0 255 255 255   0   0   0   0   0   0",
         "  0 255 255 255   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0 255 255 255   0",
         "  0   0   0   0   0   0 255 255 255   0",
         "  0   0   0   0   0   0 255 255 255   0",
         "  0   0   0   0   0   0 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0"}},
        {"a ring of a 4 px pen (the curves beside a curve as loose as the engine's)", 16, 14, 1,
         [](ArtPainter& p) {
             // A pen of 4 reaches 2 pixels to either side of the ellipse. No brush is set, and the
             // zeros in the middle rows require that the inside stays empty.
             p.setPen(QPen(kWhite, 4));
             // The outline runs from 2.5 to 13.5 across and 2.5 to 11.5 down, so the ring's outer
             // edge runs from 0.5 to 15.5 and from 0.5 to 13.5. That fits the canvas of 16 by 14
             // with half a pixel to spare on each side, and is why the outermost rows stay below
             // half: 116 at most.
             p.drawEllipse(QRectF(2.5, 2.5, 11, 9));
         },
         {"  0   0   0   0   0  16  82 116 116  82  16   0   0   0   0   0",
         "  0   0   0  11 134 249 255 255 255 255 249 134  11   0   0   0",
         "  0   0  54 226 255 255 255 255 255 255 255 255 226  53   0   0",
         "  0  28 232 255 255 255 255 255 255 255 255 255 255 231  28   0",
         "  1 201 255 255 255 253 181 142 142 181 253 255 255 255 201   1",
         " 59 255 255 255 241  47   0   0   0   0  47 241 255 255 255  59",
         "111 255 255 255 155   0   0   0   0   0   0 155 255 255 255 111",
         "111 255 255 255 155   0   0   0   0   0   0 155 255 255 255 111",
         " 59 255 255 255 241  47   0   0   0   0  47 241 255 255 255  59",
         "  1 201 255 255 255 253 181 143 143 182 253 255 255 255 201   1",
         "  0  28 231 255 255 255 255 255 255 255 255 255 255 231  27   0",
         "  0   0  54 226 255 255 255 255 255 255 255 255 226  53   0   0",
         "  0   0   0  11 133 249 255 255 255 255 249 133  11   0   0   0",
         "  0   0   0   0   0  16  81 115 115  81  16   0   0   0   0   0"}},
        {"a disc (its outline cut to a quarter pixel, its corners to a 64th, rounded by its winding)", 13, 11, 1,
         [](ArtPainter& p) {
             // With no pen the rows hold the filled area alone; an outline would widen the disc
             // and hide how its edge is rounded.
             p.setPen(Qt::NoPen);
             p.setBrush(kWhite);
             // The disc spans 1.3 to 11.8 across and 1.2 to 9.9 down, so each side cuts its pixels
             // at another fraction. Column 1 can be covered by 0.7 at most, about 178; the curve
             // falls away from its leftmost point, which leaves 165. Column 11 can reach 0.8, or
             // 204, and has 189. Two sides exchanged or a shift of a tenth would show.
             p.drawEllipse(QRectF(1.3, 1.2, 10.5, 8.7));
         },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   8 104 160 194 164 113  13   0   0   0",
         "  0   0  53 223 255 255 255 255 255 232  71   0   0",
         "  0  24 230 255 255 255 255 255 255 255 242  39   0",
         "  0 113 255 255 255 255 255 255 255 255 255 139   0",
         "  0 165 255 255 255 255 255 255 255 255 255 189   0",
         "  0 120 255 255 255 255 255 255 255 255 255 146   0",
         "  0  33 239 255 255 255 255 255 255 255 248  51   0",
         "  0   0  68 238 255 255 255 255 255 245  89   0   0",
         "  0   0   0  18 131 187 221 191 140  26   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a hairline ellipse", 13, 10, 0,
         [](ArtPainter& p) {
             // One pixel wide, the ellipse is expected as Qt's thin line and not as a filled ring,
             // with tolerance 0: even the small differences between its halves have to match, such
             // as 115 109 at the left of row 3 against 112 112 at its right.
             p.setPen(QPen(kWhite, 1));
             // The ellipse touches 1.5 and 11.5 across, 1.5 and 8.5 down, the middles of pixels,
             // so the line stays within columns 1 to 11 and rows 1 to 8 and a blank border is left
             // all round.
             p.drawEllipse(QRectF(1.5, 1.5, 10, 7));
         },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0  61 150 221 191 220 149  59   0   0   0",
         "  0   0  72 208  65  34   0  35  67 210  68   0   0",
         "  0 115 109   0   0   0   0   0   0   0 112 112   0",
         "  0 219  36   0   0   0   0   0   0   0  37 218   0",
         "  0 219  36   0   0   0   0   0   0   0  38 217   0",
         "  0 113 112   0   0   0   0   0   0   0 115 109   0",
         "  0   0  68 211  70  36   0  37  70 212  64   0   0",
         "  0   0   0  57 148 219 191 218 147  56   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a dotted hairline ellipse (dots from three o'clock, clockwise)", 15, 11, 0,
         [](ArtPainter& p) {
             // Dots are one pen width long with gaps of two, as the straight dotted hairline above
             // shows: 255 0 0 255. On a curve their places depend on the length walked so far, so
             // a small error in the length would grow from dot to dot.
             p.setPen(QPen(kWhite, 1, Qt::DotLine));
             // The middle is (7.5, 5.5) and the half width 6, so three o'clock is the point (13.5,
             // 5.5): pixel 13 of row 5, which has 127. Starting elsewhere, or going round the
             // other way, would put the dots on other pixels.
             p.drawEllipse(QRectF(1.5, 1.5, 12, 8));
         },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0 101   0   0 191   0   0  99   0   0   0   0",
         "  0   0   0   0 154   0   0   0   0   0 156   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 181  76   0   0   0   0   0   0   0   0   0  79 177   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0 127   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   4 236   0   0   0   0   0   0   0   0  12   0   0   0",
         "  0   0  20   0   0  64   0   0  36   0   0 194   0   0   0",
         "  0   0   0   0   0 168   0   0 219   0   0   4   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a polygon (halves up) and a rectangle (halves down) on half pixels", 14, 5, 0,
         [](ArtPainter& p) {
             // No pen, so that the halves in row 1 come from the fills alone.
             p.setPen(Qt::NoPen);
             p.setBrush(kWhite);
             // Six corners: a bar from x = 1 to 6 and y = 1.5 to 3, with a foot from x = 4 to 6
             // that goes on down to y = 4. The top edge halves row 1, and for this shape the half
             // is 128.
             p.drawPolygon(QPolygonF({QPointF(1, 1.5), QPointF(6, 1.5), QPointF(6, 4), QPointF(4, 4), QPointF(4, 3), QPointF(1, 3)}));
             // Also given as a polygon, but its four corners make an upright rectangle. Its top
             // edge is at the same y = 1.5, yet the expected half is 127, the value drawRect gives
             // in the case with edges on half pixels. So the rounding goes by the shape and not by
             // the method called.
             p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(13, 1.5), QPointF(13, 4), QPointF(8, 4)}));
         },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0 128 128 128 128 128   0   0 127 127 127 127 127   0",
         "  0 255 255 255 255 255   0   0 255 255 255 255 255   0",
         "  0   0   0   0 255 255   0   0 255 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"lines of no length: flat, round and square ends", 18, 6, 0,
         [](ArtPainter& p) {
             // A flat end adds nothing beyond the line's end points, so a line of no length has no
             // area and leaves no mark.
             p.setPen(QPen(kWhite, 4, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(3, 3), QPointF(3, 3));
             // The round end leaves nothing either: a disc 4 wide round (9, 3) would lie in
             // columns 7 to 10, and the expected rows are zero there.
             p.setPen(QPen(kWhite, 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(9, 3), QPointF(9, 3));
             // The square end is the one that draws. It adds half the pen's width on every side of
             // the point (15, 3), which gives the 4 by 4 block in columns 13 to 16 and rows 1 to
             // 4. The line has no direction of its own, and the block is upright.
             p.setPen(QPen(kWhite, 4, Qt::SolidLine, Qt::SquareCap));
             p.drawLine(QPointF(15, 3), QPointF(15, 3));
         },
         {"  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0 255 255 255 255   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"}},
        {"a thin line under a turn, drawn as a hairline", 12, 12, 0,
         [](ArtPainter& p) {
             // Moved first and turned second, so that the turn is about the point (6, 6), the
             // middle of the canvas. In the other order the move itself would be turned and the
             // line would lie elsewhere.
             p.translate(6, 6);
             // y runs downwards, so a positive angle turns clockwise on the screen: the right end
             // of the line goes down.
             p.rotate(30);
             // The width shows as strength and not as breadth. In columns 3 to 8 the two or so
             // touched pixels add up to 202, for example 132 + 70 in column 4, which is about 0.8
             // of the 255 a full hairline gives. A true stroke 0.8 wide at this angle would cover
             // 0.8 / cos 30 = 0.92 of each column, about 236.
             p.setPen(QPen(kWhite, 0.8));
             // After the turn the ends are 4 * cos 30 = 3.46 across and 4 * sin 30 = 2 down from
             // the middle: about (2.54, 4) and (9.46, 8). That is why the marks begin in column 2
             // and end in column 9.
             p.drawLine(QPointF(-4, 0), QPointF(4, 0));
         },
         {"  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0 158  46   0   0   0   0   0   0   0   0",
         "  0   0  37 156 132  14   0   0   0   0   0   0",
         "  0   0   0   0  70 188 100   0   0   0   0   0",
         "  0   0   0   0   0   0 102 186  68   0   0   0",
         "  0   0   0   0   0   0   0  16 134 147   0   0",
         "  0   0   0   0   0   0   0   0   0  45   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0",
         "  0   0   0   0   0   0   0   0   0   0   0   0"}},
    };
    for (const Primitive& c : table) {
        // Adds the case's name to each failure until the end of this round, those raised inside
        // the case's own drawing included; the check at the end has no name in its message.
        SCOPED_TRACE(c.name);
        const QImage image = Drawn(c);
        // An ASSERT and not an EXPECT, because the loop below takes one string for each of the
        // height's rows and would read past the end of a list that is too short. It leaves the
        // whole test, so the cases after it don't run.
        ASSERT_EQ(static_cast<int>(c.rows.size()), c.height);
        // Turns false at the first pixel that doesn't fit and stays so, which makes one report for
        // a case instead of one for each pixel.
        bool same = true;
        for (int y = 0; y < c.height; ++y) {
            // Reading with >> skips blanks, so the padding that lines the columns up in the table
            // doesn't matter.
            std::istringstream row(c.rows[static_cast<size_t>(y)]);
            for (int x = 0; x < c.width; ++x) {
                // -1 is no alpha: where a row has run out of numbers the read leaves it in place,
                // and it equals nothing that can be drawn.
                int qt = -1;
                row >> qt;
                const int ours = qAlpha(image.pixel(x, y));
                // The bound itself still passes: with tolerance 3, a 201 of Qt's allows 198 to
                // 204. With tolerance 0 this is plain equality.
                const bool close = std::abs(ours - qt) <= c.tolerance;
                // The cut lies between 127 and 128; doubling keeps that 127.5 in whole numbers. A
                // pixel of Qt's may change sides only if it is so near the cut that an allowed
                // difference can cross it. qt * 2 - 255 is odd and so never 0, which means that no
                // pixel is let off at tolerance 0. At tolerance 1 it is 127 and 128, and at
                // tolerance 3 it is 125 to 130.
                const bool sameSide = (ours >= 128) == (qt >= 128) || std::abs(qt * 2 - 255) <= 2 * c.tolerance;
                same = same && close && sameSide;
            }
        }
        // Prints the picture drawn, in the same order as the strings of the table, so that the two
        // can be laid side by side.
        EXPECT_TRUE(same) << "drawn:\n" << AlphaGrid(image);
    }
}


// drawImage reports by its result whether it could draw. It takes a picture under a plain move, as
// the table's cases show, and has to return false without touching a pixel under anything else
// tried here.
TEST(ArtPainter, PictureUnderAScaleOrTurnIsRefused)
{
    // One canvas and one painter serve for all the attempts, so a single look at the end tells
    // whether any of them left a mark.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    ArtPainter p(&image);
    // A scale, a quarter turn and a shear. The shear keeps both scale factors at 1 and has just
    // one other entry, 0.5, so a check of the scale factors alone would let it pass.
    for (const QTransform& t : {QTransform::fromScale(2, 2), QTransform().rotate(90), QTransform(1, 0.5, 0, 1, 0, 0)}) {
        p.setTransform(t);
        EXPECT_FALSE(p.drawImage(0, 0, Picture()));
    }
    // By its matrix this is a plain move, the kind that is otherwise accepted. It has to be
    // refused for its offset, which is not a number and so names no pixel to start from.
    p.setTransform(QTransform::fromTranslate(std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_FALSE(p.drawImage(0, 0, Picture()));
    // A refusal must come before any painting: the canvas still has to read like a blank one of
    // the same size. The lambda is there because QImage has no constructor that also fills, and it
    // stands inside AlphaGrid's parentheses, which keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(AlphaGrid(image), AlphaGrid([] {
                  QImage blank(10, 10, QImage::Format_ARGB32_Premultiplied);
                  blank.fill(0);
                  return blank;
              }()));
}

// Corners far beyond the picture, at the limit of the scan conversion's
// integers and past it, draw what lies inside the picture; a corner that is
// not a number draws nothing.
TEST(ArtPainter, FarAndNonFiniteCornersDrawOnlyWhatIsInside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // A yes or no is enough as the expected result: the triangle's top edge lies on y = 3, the
    // border between two pixel rows, so no row is covered in part.
    struct Case {
        const char* name;
        double far;      // the triangle's far corners, left, right and below
        bool drawsRows;  // rows 3 and below covered, the rows above not
    };
    // The finite distances must all give the same picture, however far the corners have to be
    // brought in. At 1e300 the product of two coordinates is already beyond what a double holds,
    // about 1.8e308, so arithmetic on the raw corners would turn infinite. In the last two cases
    // each of the three corners has the odd value in one of its coordinates, and nothing may be
    // drawn.
    const Case cases[] = {
        {"at the limit", datagen::kFarthest, true},  {"just past it", datagen::kFarthest + 1, true},
        {"at 1e12", 1e12, true},                     {"at 1e300", 1e300, true},
        {"infinite", inf, false},                    {"not a number", nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A canvas for each distance: rows left by the case before would hide that a later one
        // drew nothing.
        QImage image(6, 6, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        ArtPainter p(&image);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        // An outline along y = 3 would reach half a pixel up into row 2, which has to stay empty.
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        // A triangle whose top edge runs along y = 3 from far left to far
        // right, its third corner far below.
        p.drawPolygon(QPolygonF({QPointF(-c.far, 3), QPointF(c.far, 3), QPointF(3, c.far)}));
        std::string expected;
        // The condition groups as (y < 3 || !c.drawsRows): rows 0 to 2 are always empty, rows 3 to
        // 5 only where the case draws nothing. Full rows are right although the triangle narrows:
        // at 1e12 each side comes in by about one pixel for each row down, some 3 pixels at the
        // canvas's lower edge, and so is still far outside columns 0 to 5.
        for (int y = 0; y < 6; ++y) expected += y < 3 || !c.drawsRows ? "0 0 0 0 0 0\n" : "255 255 255 255 255 255\n";
        // Compared as text and without a tolerance: a single 254 in a covered row, or a trace of
        // alpha above it, fails the case.
        EXPECT_EQ(AlphaGrid(image), expected);
    }
}

}  // namespace
