// The shell's window pictures: the picture window's frame, the information,
// map and status windows' backgrounds and the detailed-status pages. Every
// label of a window is part of its picture; the windows draw values only.
#include "tools/datagen/shell_pictures.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>

#include <cstdint>
#include <initializer_list>

#include "resources/data_file_ids.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

const uint8_t kInk = Paper(15);  // labels: darkest wood brown

// A parchment window background with a wooden frame and a caption band.
QImage WindowBase(int width, int height, uint32_t seed, int frame = 4)
{
    QImage image = Canvas(width, height);
    Parchment(image, image.rect(), seed);
    ArtPainter p(&image);
    // The band ends at row 25 whatever the frame's width: 5 + 20 for a frame of 4, 4 + 21 for a
    // frame of 3. Contents placed below it need not know the frame.
    CaptionBand(p, QRect(frame + 2, frame + 1, width - 2 * frame - 4, 24 - frame));
    WoodFrame(p, image.rect(), frame);
    return image;
}

// The gauge trough DrawGaugeBar fills, with a rim one pixel outside it.
void GaugeTrough(ArtPainter& p, int left, int top, int right, int bottom)
{
    // Right and bottom are the last pixels inside, hence the + 1 for the trough and + 3 with the
    // rim: 52 to 132 is a trough 81 wide in a rim 83 wide.
    p.fillRect(QRect(left - 1, top - 1, right - left + 3, bottom - top + 3), Ui(kParchment + 14));
    p.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), Ui(kGaugeEmpty));
}

// A recessed frame for a 64 x 72 portrait at x, y.
void PortraitWell(ArtPainter& p, int x, int y)
{
    QRadialGradient g(QPointF(x + 32, y + 30), 48);
    g.setColorAt(0, Ui(kParchment + 5));
    g.setColorAt(1, Ui(kParchment + 9));
    p.fillRect(QRect(x, y, 64, 72), g);
    // The frame lies two pixels outside the portrait on each side, and its transparent fill lets
    // the gradient painted before it show.
    Inset(p, QRect(x - 2, y - 2, 68, 76), Qt::transparent);
}

// The alignment chart of the detailed status, around the marker's travel.
void AlignmentChart(ArtPainter& p, int cx, int cy)
{
    // Saved and restored so that smoothing, pen and brush do not carry over into the square boxes
    // and troughs the caller draws next.
    p.save();
    p.setRenderHint(ArtPainter::Antialiasing, true);
    QRadialGradient g(QPointF(cx, cy), 23);
    g.setColorAt(0, Ui(kParchment + 1));
    g.setColorAt(1, Ui(kParchment + 4));
    p.setBrush(g);
    p.setPen(QPen(Ui(kParchment + 11), 1));
    p.drawEllipse(QPointF(cx, cy), 22, 22);
    p.setPen(QPen(Ui(kParchment + 7), 1, Qt::DotLine));
    p.drawLine(cx - 20, cy, cx + 20, cy);
    p.drawLine(cx, cy - 20, cx, cy + 20);
    p.setPen(QPen(Ui(kGold + 4), 1));
    p.drawEllipse(QPointF(cx, cy), 3, 3);
    p.restore();
}

// A diamond of radius r for a value chart: guide lines at 100 % and 50 %.
void DiamondChart(ArtPainter& p, int cx, int cy, int r)
{
    p.save();
    p.setRenderHint(ArtPainter::Antialiasing, true);
    const QPointF d[4] = {{double(cx), double(cy - r)}, {double(cx + r), double(cy)}, {double(cx), double(cy + r)}, {double(cx - r), double(cy)}};
    p.setBrush(Ui(kParchment + 1));
    p.setPen(QPen(Ui(kParchment + 11), 1));
    p.drawPolygon(d, 4);
    // Halved as floating point: a radius of 19 puts the inner corners at 9.5, exactly half way,
    // where whole numbers would give 9.
    const QPointF h[4] = {{double(cx), cy - r / 2.0}, {cx + r / 2.0, double(cy)}, {double(cx), cy + r / 2.0}, {cx - r / 2.0, double(cy)}};
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ui(kParchment + 6), 1));
    p.drawPolygon(h, 4);
    p.drawLine(cx - r, cy, cx + r, cy);
    p.drawLine(cx, cy - r, cx, cy + r);
    p.restore();
}

// The label is measured and drawn at the same font height, or it would sit off centre. A text 24
// pixels wide centred on 246 starts at 234.
void Centred(IndexedImage& image, int cx, int y, const char* text, int fontHeight = 12)
{
    DrawLabel(image, cx - LabelWidth(text, fontHeight) / 2, y, text, kInk, fontHeight);
}

// The tab strip behind the detailed status's page buttons.
void TabStrip(ArtPainter& p, int width, int top, int height)
{
    QLinearGradient g(0, top, 0, top + height);
    g.setColorAt(0, Ui(kParchment + 9));
    g.setColorAt(1, Ui(kParchment + 12));
    // Leaves four pixels at the sides and the bottom, so the wooden frame painted earlier by
    // WindowBase is not covered.
    p.fillRect(QRect(4, top, width - 8, height - 4), g);
    p.setPen(Ui(kGold + 3));
    p.drawLine(4, top, width - 5, top);
}

// Label then a field: the common layout of a labelled value.
void Field(IndexedImage& image, int x, int y, const char* label)
{
    DrawEngraved(image, x, y, label);
}

// Works in two stages: shapes are painted in full colour, then the image is turned into palette
// indexes and the labels are drawn straight into those. Shapes and labels therefore sit in
// separate page branches, and moving a box means moving its label in the second half. A page other
// than 0, 1 or 2 gets the eight plain rows and no labels.
IndexedImage StatusPage(int page)
{
    const int w = 280, h = 368;
    QImage image = WindowBase(w, h, 300 + page);
    {
        // The painter lives only in this block, so that it has finished with the image before the
        // conversion reads it.
        ArtPainter p(&image);
        TabStrip(p, w, 338, 30);
        if (page <= 2) PortraitWell(p, 8, 38);
        if (page <= 1) AlignmentChart(p, 246, 91);
        if (page == 0) {
            GaugeTrough(p, 52, 134, 132, 140);
            GaugeTrough(p, 52, 158, 132, 164);
            // The four ability gauges stand 24 apart, at 186, 210, 234 and 258; their labels below
            // use the same step from 180, so both must change together.
            for (int i = 0; i < 4; ++i) GaugeTrough(p, 52, 186 + 24 * i, 180, 192 + 24 * i);
            for (int i = 0; i < 5; ++i) Inset(p, QRect(11 + 52 * i, 274, 36, 36), Ui(kParchment + 5));
            Inset(p, QRect(176, 316, 80, 20), Ui(kParchment + 1));
        } else if (page == 1) {
            // The step of 58 is shared with the three captions centred on 147, 205 and 263.
            for (int i = 0; i < 3; ++i) Inset(p, QRect(133 + 58 * i, 146, 26, 22), Ui(kParchment + 4));
            DiamondChart(p, 104, 228, 19);
            DiamondChart(p, 228, 228, 19);
            Inset(p, QRect(12, 296, 256, 38), Ui(kParchment + 1));
        } else if (page == 2) {
            // Each row lies 17 below its caption: 139, 185 and 231 against 122, 168 and 214.
            for (int i = 0; i < 3; ++i) Inset(p, QRect(8, 139 + 46 * i, 264, 20), Ui(kParchment + 1));
            Inset(p, QRect(8, 274, 244, 62), Ui(kParchment + 1));
            Inset(p, QRect(254, 260, 20, 80), Ui(kParchment + 6));
        } else {
            // Rows 38 apart leave two pixels between the 36 pixel squares. The last one starts at
            // 302 and ends at 338, just where the tab strip begins, so a ninth row would not fit.
            for (int k = 0; k < 8; ++k) {
                Inset(p, QRect(6, 36 + 38 * k, 36, 36), Ui(kParchment + 5));
                Inset(p, QRect(50, 48 + 38 * k, 222, 22), Ui(kParchment + 1));
            }
        }
    }
    IndexedImage out = ToInterface(image);
    if (page <= 1) {
        Field(out, 84, 43, "性別");
        Field(out, 152, 43, "年齡");
        Field(out, 84, 75, "特徵");
        Field(out, 84, 95, "狀態");
        Centred(out, 246, 57, "秩序");
        Centred(out, 246, 114, "混沌");
        DrawLabel(out, 210, 85, "善", kInk, 12);
        DrawLabel(out, 264, 85, "惡", kInk, 12);
    }
    if (page == 0) {
        Field(out, 14, 128, "HP");
        Field(out, 14, 152, "MP");
        const char* abilities[4] = {"臂力", "智力", "敏捷", "魅力"};
        for (int i = 0; i < 4; ++i) Field(out, 14, 180 + 24 * i, abilities[i]);
        Centred(out, 264, 166, "成長");
        Field(out, 120, 319, "金錢");
    } else if (page == 1) {
        Field(out, 14, 150, "戰鬥能力");
        Centred(out, 147, 131, "攻擊");
        Centred(out, 205, 131, "防禦");
        Centred(out, 263, 131, "迴避");
        Field(out, 72, 182, "屬性");
        Field(out, 184, 182, "魔法防禦");
        Centred(out, 104, 196, "秩序");
        Centred(out, 104, 249, "混沌");
        DrawLabel(out, 70, 222, "善", kInk, 12);
        DrawLabel(out, 126, 222, "惡", kInk, 12);
        // This chart is labelled the other way round from the one on its left: chaos is on top and
        // evil on the left. Values drawn on the two charts need opposite directions.
        Centred(out, 228, 196, "混沌");
        Centred(out, 228, 249, "秩序");
        DrawLabel(out, 194, 222, "惡", kInk, 12);
        DrawLabel(out, 250, 222, "善", kInk, 12);
        Field(out, 14, 278, "特殊技能");
    } else if (page == 2) {
        Field(out, 84, 43, "生日");
        // The gaps before the month and day signs are left for the numbers.
        DrawEngraved(out, 156, 43, "月");
        DrawEngraved(out, 188, 43, "日");
        DrawEngraved(out, 210, 43, "年齡");
        Field(out, 84, 61, "國籍");
        Field(out, 84, 79, "故鄉");
        Field(out, 84, 97, "住家");
        Field(out, 12, 122, "父親");
        Field(out, 12, 168, "母親");
        Field(out, 12, 214, "配偶");
        Field(out, 12, 258, "子女");
    }
    return out;
}

// The small card follows the same two stages as StatusPage, with a frame of 3 and gauges only five
// pixels high. Each gauge starts 14 below the top of its label, 54 against 40 and 78 against 64.
IndexedImage StatusCard()
{
    const int w = 200, h = 120;
    QImage image = WindowBase(w, h, 240, 3);
    {
        ArtPainter p(&image);
        PortraitWell(p, 8, 38);
        GaugeTrough(p, 104, 54, 184, 58);
        GaugeTrough(p, 104, 78, 184, 82);
    }
    IndexedImage out = ToInterface(image);
    DrawEngraved(out, 104, 40, "HP", 12);
    DrawEngraved(out, 104, 64, "MP", 12);
    Centred(out, 115, 86, "攻擊");
    Centred(out, 150, 86, "防禦");
    Centred(out, 185, 86, "迴避");
    return out;
}

IndexedImage InfoBackground(bool dungeon)
{
    const int w = 280, h = 104;
    QImage image = WindowBase(w, h, dungeon ? 231 : 230);
    {
        ArtPainter p(&image);
        if (dungeon) {
            QRadialGradient g(QPointF(40, 68), 40);
            g.setColorAt(0, Ui(kGrey + 12));
            g.setColorAt(1, Ui(kGrey + 15));
            // This area, columns 6 to 73 and rows 34 to 97, is exactly what GroupDensity keeps of
            // its picture when that is laid at 0, 32. Moving one means changing the other.
            p.fillRect(QRect(6, 34, 68, 64), g);
            Inset(p, QRect(5, 33, 70, 66), Qt::transparent);
        } else {
            DiamondChart(p, 38, 68, 19);
            p.setRenderHint(ArtPainter::Antialiasing, true);
            // The colours go by nation number and pair with the tips by position, so both arrays
            // must keep the order top, bottom, left, right.
            const QColor nations[4] = {Ui(kBlue + 3), Ui(kGold + 3), Ui(kRed + 3), Ui(kViolet + 3)};
            // The dots are centred 22 from the chart's middle at 38, 68; with a radius of 3 they
            // just touch the corners of the diamond of radius 19.
            const QPointF tips[4] = {{38, 46}, {38, 90}, {16, 68}, {60, 68}};  // nations 0, 1, 2, 3
            for (int n = 0; n < 4; ++n) {
                p.setPen(QPen(Ui(kParchment + 13), 1));
                p.setBrush(nations[n]);
                p.drawEllipse(tips[n], 3, 3);
            }
        }
        Inset(p, QRect(82, 42, 190, 20), Ui(kParchment + 1));
        // Starts two rows before the box above ends, 60 against 62, so that the two rims run
        // together.
        Inset(p, QRect(82, 60, 190, 22), Ui(kParchment + 1));
    }
    IndexedImage out = ToInterface(image);
    DrawEngraved(out, 114, 45, "年");
    DrawEngraved(out, 156, 45, "月");
    DrawEngraved(out, 188, 45, "日");
    if (dungeon) {
        DrawEngraved(out, 150, 65, "行動");
    } else {
        DrawEngraved(out, 88, 63, "人口");
        DrawEngraved(out, 176, 63, "場所");
    }
    return out;
}

// Has no caption band, so it builds on the bare parchment instead of WindowBase. A kind other than
// 0 or 1 is painted as the battle window, but the battle labels need exactly 2.
IndexedImage MapBackground(int kind)  // 0 town, 1 dungeon, 2 battle
{
    const int w = 280, h = 304;
    QImage image = Canvas(w, h);
    Parchment(image, image.rect(), 232 + kind);
    {
        ArtPainter p(&image);
        if (kind == 0) {
            Inset(p, QRect(10, 10, 260, 260), Ui(kParchment + 3));
            Ornament(p, 140, 286, 9);
        } else if (kind == 1) {
            p.fillRect(QRect(12, 12, 256, 256), Ui(kGrey + 14));
            p.setPen(Ui(kGrey + 13));
            // Eight cells of 32 need nine lines each way, hence the <=; the last falls at 268, one
            // past the dark field.
            for (int i = 0; i <= 256; i += 32) {
                p.drawLine(12 + i, 12, 12 + i, 267);
                p.drawLine(12, 12 + i, 267, 12 + i);
            }
            // Painted after the grid with a transparent fill, so it frames the lines without
            // wiping them out.
            Inset(p, QRect(10, 10, 260, 260), Qt::transparent);
            Inset(p, QRect(196, 278, 76, 20), Ui(kParchment + 1));
        } else {
            for (int side = 0; side < 2; ++side) {
                // Side 0 is the enemy's red field on top, side 1 the party's blue one below; the
                // labels at 12 and 254 stand above the first and under the second.
                const int top = side ? 152 : 32;
                QRect field(158, top - 2, 100, 100);
                Inset(p, field, Ui(side ? kBlue + 1 : kRed + 1));
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        p.setPen(Ui(side ? kBlue + 3 : kRed + 3));
                        p.setBrush(Ui(side ? kBlue + 0 : kRed + 0));
                        // With its one pixel outline the square covers 30 pixels, which leaves two
                        // between cells 32 apart and three around the whole block inside the field
                        // of 100.
                        p.drawRect(QRect(161 + 32 * i, top + 1 + 32 * j, 29, 29));
                    }
            }
            for (int i = 0; i < 6; ++i) Inset(p, QRect(12, 62 + 34 * i, 140, 22), Ui(kParchment + 1));
        }
        // The wood comes last for all three kinds, so it covers whatever reaches the window's
        // edge.
        WoodFrame(p, image.rect(), 4);
    }
    IndexedImage out = ToInterface(image);
    if (kind == 2) {
        DrawEngraved(out, 194, 12, "敵方");
        DrawEngraved(out, 194, 254, "我方");
        DrawEngraved(out, 14, 42, "隊員");
        for (int i = 0; i < 6; ++i) {
            // One character and its end mark, which is enough for the members 1 to 6; a number of
            // two digits would need another way.
            char digit[2] = {static_cast<char>('1' + i), 0};
            DrawLabel(out, 20, 66 + 34 * i, digit, kInk, 14);
        }
    }
    return out;
}

IndexedImage PictureFrame()
{
    const int w = 624, h = 336;
    QImage image = Canvas(w, h);
    {
        ArtPainter p(&image);
        WoodFrame(p, image.rect(), 8);
        p.setRenderHint(ArtPainter::Antialiasing, true);
        // The ornaments sit at 156, 312 and 468, centred in the eight pixels of wood. Whatever
        // reaches further in is cut off when the view area is cleared.
        for (int x : {w / 4, w / 2, 3 * w / 4}) {
            Ornament(p, x, 4, 7);
            Ornament(p, x, h - 4, 7);
        }
        Ornament(p, 4, h / 2, 7);
        Ornament(p, w - 4, h / 2, 7);
    }
    // The clearing below writes indexes, so it has to follow the conversion. Eight pixels off each
    // side of 624 x 336 leave a view of 608 x 320.
    IndexedImage out = ToInterface(image, 0);
    // The view area is index 0: what lies under the frame shows through.
    for (int y = 8; y < h - 8; ++y)
        for (int x = 8; x < w - 8; ++x) out.At(x, y) = 0;
    return out;
}

// How crowded the dungeon is, over the dark well of the information
// window's dungeon look (at 0, 32): d pairs of glowing eyes and shapes, more
// and redder with d; index 0 elsewhere.
IndexedImage GroupDensity(int d)
{
    const int w = 80, h = 72;
    QImage image = Canvas(w, h);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    // Two figures for each step of d: none for 0, which leaves the picture empty, and 18 for 9.
    for (int i = 0; i < 2 * d; ++i) {
        // The place comes from the figure's number and d; different bits of the one value give x
        // from 14 to 65 and y from 10 to 55.
        const uint32_t n = Noise(i, d, 246);
        const double x = 14 + (n % 52), y = 10 + ((n >> 8) % 46);
        // A hunched shape, then its eyes.
        p.setPen(Qt::NoPen);
        p.setBrush(Ui(kGrey + 14));
        p.drawEllipse(QPointF(x, y + 5), 6, 7);
        p.drawEllipse(QPointF(x, y - 1), 4.5, 4.5);
        // Green eyes for 1 and 2, gold from 3 to 5, red from 6 up.
        const QColor eye = Ui(d >= 6 ? kRed + 1 : d >= 3 ? kGold + 1 : kGreen + 1);
        p.setBrush(eye);
        p.drawEllipse(QPointF(x - 2, y - 1), 1.3, 1.0);
        p.drawEllipse(QPointF(x + 2, y - 1), 1.3, 1.0);
    }
    // There is no inner block here, so the painter is ended by hand before the image is converted.
    p.end();
    // A figure placed at the lowest y, 55, has a body down to about 67, past the last row kept,
    // 65; the loop after the conversion trims it.
    IndexedImage out = ToInterface(image, 0);
    // Kept inside the well.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 6 || x >= 74 || y < 2 || y >= 66) out.At(x, y) = 0;
    return out;
}

}  // namespace

// Writes all the window pictures with the one city palette. The numbered sets are reached by
// adding to their first id, so the ids must follow one another in the order of the loops.
void WriteShellPictures(Output& out)
{
    const Palette city = ScenePalette(Scene::City);
    out.WritePicture(IDS_WI_VMAIN, PictureFrame(), city);
    out.WritePicture(IDS_WI_INFC, InfoBackground(false), city);
    out.WritePicture(IDS_WI_INFD, InfoBackground(true), city);
    // Ten pictures, one for each density from 0 to 9, take ten ids in a row.
    for (int d = 0; d < 10; ++d) out.WritePicture(IDS_WP_LMON0 + static_cast<unsigned>(d), GroupDensity(d), city);
    // The order of the ids is the meaning of kind: town, dungeon, battle.
    for (int kind = 0; kind < 3; ++kind) out.WritePicture(IDS_WI_MAPC + kind, MapBackground(kind), city);
    out.WritePicture(IDS_WI_STAK, StatusCard(), city);
    for (int page = 0; page < 4; ++page) out.WritePicture(IDS_WI_STA00 + page, StatusPage(page), city);
}

}  // namespace datagen
