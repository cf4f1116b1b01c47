/*
 * Builds two 8-bit movies frame by frame and writes them as AVI files. Each movie first paints its
 * pictures in full colour with an extra strip of text colours, reduces that one image to a
 * palette, and then composes its frames in palette indices. Film encodes a frame when it is added
 * and keeps the last one for comparison, so frames must be added in the order they are shown. The
 * prologue reveals, captions and wipes its scenes in turn, while the ending moves a list of lines
 * over a fixed sky.
 */
#include "tools/datagen/movies.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRadialGradient>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tools/datagen/art_colour.h"
#include "tools/datagen/art_painter.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/avi_writer.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/own_palette.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/ui_art.h"

namespace datagen {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Frame counts below are tenths of a second: a hold of 30 frames lasts three seconds.
constexpr int kFps = 10;
// The text size handed to the label calls, also used as the height of a line when the roll is
// clipped and centred.
constexpr int kFont = 16;

// One movie's frames, encoded as they are added.
class Film {
public:
    void Add(const IndexedImage& frame)
    {
        // The encoder gets the previous frame, or null while m_last still has no width, which
        // marks the first frame. m_last may change only after this call, or the frame would be
        // compared with itself.
        m_frames.push_back(EncodeRle8(frame, m_last.width ? &m_last : nullptr));
        m_last = frame;
    }
    void Hold(int frames)
    {
        // The last frame is added again as its own predecessor. It needs an earlier Add, since an
        // empty film has no picture to repeat.
        for (int i = 0; i < frames; ++i) Add(m_last);
    }
    const std::vector<std::vector<uint8_t>>& Frames() const { return m_frames; }

private:
    // The encoded frames in playing order; Frames returns a reference, so the film must outlive
    // its use.
    std::vector<std::vector<uint8_t>> m_frames;
    IndexedImage m_last;
};

// Finds the palette entry with the smallest weighted squared distance, green counting most and
// blue least. Entry 0 is left out of the search, so the result is from 1 to 255, and on a tie the
// lower index stays.
uint8_t Nearest(const Palette& palette, int r, int g, int b)
{
    int best = 1;
    // A negative value means that nothing has been measured yet, so entry 1 is taken whatever its
    // distance.
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        const long d = 3L * (palette[i].r - r) * (palette[i].r - r) + 4L * (palette[i].g - g) * (palette[i].g - g) +
                       2L * (palette[i].b - b) * (palette[i].b - b);
        if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = i;
    }
    return static_cast<uint8_t>(best);
}

// The byte lengths at which a code page 950 text shows one more character.
std::vector<size_t> CharacterEnds(const char* text)
{
    std::vector<size_t> ends;
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n;) {
        // A byte from 0x81 up starts a pair if another byte follows. The bytes A4 D3 41 give the
        // ends 2 and 3; a lone lead byte at the end counts as one, which keeps i from passing n.
        i += static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < n ? 2 : 1;
        ends.push_back(i);
    }
    return ends;
}

// A caption centred on a line, with a dark shadow.
void Caption(IndexedImage& image, int y, const std::string& text, const std::string& full, uint8_t ink, uint8_t shadow)
{
    // The position comes from the full text, not the part shown, so a caption that grows by a
    // character doesn't slide. A full width of 256 gives x 32 from the first character on.
    const int x = (kWidth - LabelWidth(full.c_str(), kFont)) / 2;
    // The shadow goes first, one pixel right and down, so that the ink covers it where they
    // overlap.
    DrawLabel(image, x + 1, y + 1, text.c_str(), shadow, kFont);
    DrawLabel(image, x, y, text.c_str(), ink, kFont);
}

// --- The prologue's pictures ---

void Stars(ArtPainter& p, int count, uint32_t seed, int maxY)
{
    for (int i = 0; i < count; ++i) {
        // Brightness runs from 140 to 255; the bluish tint added next has to be capped at 255.
        const int b = 140 + static_cast<int>(Noise(i, 3, seed) % 116);
        p.setPen(QColor(b, b, std::min(255, b + 20)));
        p.drawPoint(static_cast<int>(Noise(i, 1, seed) % kWidth), static_cast<int>(Noise(i, 2, seed) % maxY));
    }
}

QImage Darkness()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background is filled before anything translucent
    // is blended onto it.
    image.fill(QColor(4, 4, 14));
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    Stars(p, 120, 9001, kHeight);
    QRadialGradient swirl(QPointF(160, 100), 90);
    swirl.setColorAt(0, QColor(90, 70, 150, 160));
    // The outer stop is fully transparent, which lets the swirl fade into the sky without an edge.
    swirl.setColorAt(1, QColor(20, 10, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(swirl);
    p.drawEllipse(QPointF(160, 100), 90, 60);
    return image;
}

QImage Awakening()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(40, 60, 140));
    sky.setColorAt(0.7, QColor(240, 150, 90));
    sky.setColorAt(1, QColor(255, 220, 150));
    // The sky stops at y 150; the land painted later covers the rest, so the image needs no fill
    // of its own.
    p.fillRect(QRect(0, 0, kWidth, 150), sky);
    p.setPen(Qt::NoPen);
    QRadialGradient sun(QPointF(160, 150), 60);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.setBrush(sun);
    // Painted before the land, so the peaks hide the sun's lower part.
    p.drawEllipse(QPointF(160, 150), 60, 60);
    ArtPath land;
    land.moveTo(0, 240);
    land.lineTo(0, 150);
    const int peaks[][2] = {{30, 110}, {70, 140}, {110, 90}, {150, 130}, {210, 80}, {260, 128}, {300, 100}, {320, 140}};
    // The outline runs left to right through these points and closes along the bottom edge.
    for (const auto& pk : peaks) land.lineTo(pk[0], pk[1]);
    land.lineTo(320, 240);
    land.closeSubpath();
    p.setBrush(QColor(60, 90, 60));
    p.drawPath(land);
    p.setBrush(QColor(40, 110, 170));
    p.drawRect(QRect(0, 190, kWidth, 50));
    p.setPen(QPen(QColor(200, 230, 255), 2));
    ArtPath river;
    river.moveTo(110, 96);
    river.cubicTo(120, 140, 90, 160, 140, 190);
    // The river is an open curve; with the water's brush still set, drawPath would fill the area
    // it encloses.
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    return image;
}

QImage Nations()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(120, 170, 220));
    sky.setColorAt(1, QColor(220, 210, 170));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 150, 80));
    p.drawRect(QRect(0, 170, kWidth, 70));
    // Four banners on their poles, one for each nation.
    const QColor colours[4] = {QColor(190, 40, 40), QColor(40, 90, 180), QColor(220, 180, 40), QColor(60, 140, 70)};
    for (int i = 0; i < 4; ++i) {
        // Poles stand at x 40, 120, 200 and 280; flag and town are placed relative to the pole.
        const int x = 40 + 80 * i;
        p.setBrush(QColor(90, 60, 30));
        p.drawRect(QRect(x, 60, 4, 120));
        p.setBrush(colours[i]);
        const QPointF flag[4] = {{x + 4.0, 62}, {x + 44.0, 70}, {x + 36.0, 84}, {x + 4.0, 96}};
        p.drawPolygon(flag, 4);
        // A small town below each banner.
        p.setBrush(QColor(230, 220, 200));
        p.drawRect(QRect(x - 14, 176, 30, 16));
        p.setBrush(Darker(colours[i], 150));
        const QPointF roof[3] = {{x - 17.0, 176}, {x + 1.0, 164}, {x + 19.0, 176}};
        p.drawPolygon(roof, 3);
    }
    return image;
}

QImage Shadow()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 6, 12));
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // A dungeon's arch and the eyes in its dark.
    p.setBrush(QColor(70, 60, 60));
    p.drawRect(QRect(70, 40, 180, 200));
    p.setBrush(QColor(6, 2, 6));
    ArtPath arch;
    arch.moveTo(100, 240);
    arch.lineTo(100, 110);
    arch.cubicTo(100, 60, 220, 60, 220, 110);
    arch.lineTo(220, 240);
    arch.closeSubpath();
    p.drawPath(arch);
    p.setPen(QPen(QColor(40, 34, 34), 1));
    // The stone courses are drawn in two pieces, x 70 to 100 and 220 to 250, to leave the opening
    // dark.
    for (int y = 48; y < 240; y += 12) p.drawLine(70, y, 100, y), p.drawLine(220, y, 250, y);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // The middle pair sits 14 pixels lower: the heights are 130, 144 and 130.
        QRadialGradient eye(QPointF(130 + 30 * i, 130 + 14 * (i % 2)), 5);
        eye.setColorAt(0, QColor(255, 80, 40));
        eye.setColorAt(1, QColor(120, 0, 0, 0));
        p.setBrush(eye);
        p.drawEllipse(QPointF(126 + 30 * i, 130 + 14 * (i % 2)), 4, 3);
        p.drawEllipse(QPointF(136 + 30 * i, 130 + 14 * (i % 2)), 4, 3);
    }
    return image;
}

QImage Journey()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    ArtPainter p(&image);
    p.setRenderHint(ArtPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(250, 220, 170));
    p.fillRect(QRect(0, 0, kWidth, 140), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 150, 90));
    // The ground starts ten rows above the sky's end, so no unpainted row is left between them.
    p.drawRect(QRect(0, 130, kWidth, 110));
    p.setBrush(QColor(190, 160, 110));
    ArtPath road;
    road.moveTo(120, 240);
    road.cubicTo(150, 190, 170, 160, 160, 132);
    // The road is 8 pixels wide at the horizon and 100 at the bottom edge, which gives the depth.
    road.lineTo(168, 132);
    road.cubicTo(190, 160, 210, 200, 220, 240);
    road.closeSubpath();
    p.drawPath(road);
    // A far town on the horizon and three travellers on the road.
    p.setBrush(QColor(120, 110, 130));
    p.drawRect(QRect(150, 118, 24, 14));
    p.drawRect(QRect(158, 106, 8, 12));
    const QColor cloaks[3] = {QColor(150, 40, 40), QColor(40, 60, 140), QColor(60, 110, 60)};
    for (int i = 0; i < 3; ++i) {
        const double x = 150 + 18 * i, y = 196 + 6 * (i % 2);
        p.setBrush(QColor(230, 190, 150));
        p.drawEllipse(QPointF(x, y - 14), 4, 4);
        p.setBrush(cloaks[i]);
        const QPointF body[4] = {{x - 5, y - 10}, {x + 5, y - 10}, {x + 7, y + 10}, {x - 7, y + 10}};
        p.drawPolygon(body, 4);
    }
    return image;
}

struct Scene {
    // Called while the collage is built, so the table itself holds no images.
    QImage (*paint)();
    const char* caption;
};

// The order here is both the playing order and the order of the strips in the collage.
const Scene kPrologue[] = {
    {Darkness, "太初，大地沉睡在無盡的黑暗之中。"},
    {Awakening, "諸神以光與火喚醒大地，山河由此而生。"},
    {Nations, "人們聚居成國，四國並立於大陸之上。"},
    {Shadow, "然而黑暗未曾消逝，魔物潛伏於迷宮深處。"},
    {Journey, "於是，冒險者們踏上了旅途……"},
};

void WritePrologue(Output& out)
{
    // One palette for the whole movie, from all its pictures side by side.
    const int scenes = static_cast<int>(std::size(kPrologue));
    // A band below them holds the captions' colours.
    QImage collage(kWidth, kHeight * scenes + 8, QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the collage is read.
        ArtPainter p(&collage);
        // Scene s takes the rows from 240 * s on, the same offset the copy below uses.
        for (int i = 0; i < scenes; ++i) p.drawImage(0, kHeight * i, kPrologue[i].paint());
        p.fillRect(QRect(0, kHeight * scenes, kWidth, 8), QColor(0, 0, 0));
        // Black and the caption colour are put into the image so that the palette is made with
        // them in view; Nearest then looks up where they landed.
        p.fillRect(QRect(0, kHeight * scenes, 8, 8), QColor(255, 240, 200));
    }
    const OwnPalettePicture all = WithOwnPalette(collage);
    const uint8_t black = Nearest(all.palette, 0, 0, 0);
    const uint8_t ink = Nearest(all.palette, 255, 240, 200);
    const IndexedImage dark(kWidth, kHeight, black);
    Film film;
    film.Add(dark);
    // With the frame just added this makes five black frames, half a second.
    film.Hold(4);
    for (int s = 0; s < scenes; ++s) {
        IndexedImage scene(kWidth, kHeight);
        // Cuts one scene out of the long image, whose rows are kWidth pixels without padding:
        // scene 2 starts at pixel 320 * 240 * 2 = 153600.
        std::copy_n(all.image.pixels.begin() + static_cast<long>(kWidth) * kHeight * s, kWidth * kHeight,
                    scene.pixels.begin());
        // A band for the caption along the bottom.
        for (int y = 200; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) scene.At(x, y) = black;
        // The picture comes in from the top, a band of rows at a time.
        for (int step = 1; step <= 12; ++step) {
            IndexedImage frame = dark;
            // Each step shows 20 more rows, so step 12 gives the whole scene. The multiplication
            // comes before the division to keep the row count exact.
            std::copy_n(scene.pixels.begin(), static_cast<long>(kWidth) * (kHeight * step / 12), frame.pixels.begin());
            film.Add(frame);
        }
        // The caption, one character a frame.
        const std::string full = kPrologue[s].caption;
        for (size_t end : CharacterEnds(full.c_str())) {
            // Starting from the bare scene each time keeps shadows and ink from piling up. The
            // text is cut at a character's end, so a two-byte character isn't split.
            IndexedImage frame = scene;
            Caption(frame, 212, full.substr(0, end), full, ink, black);
            film.Add(frame);
        }
        // The last scene stays for 3 seconds, the others for 2.2.
        film.Hold(s + 1 == scenes ? 30 : 22);
        for (int step = 1; step <= 6; ++step) {
            IndexedImage frame = scene;
            // The scene holds no caption, so it is drawn again before the black covers 40 more
            // rows a step. Step 6 is wholly black, matching the frame from which the next scene is
            // revealed.
            Caption(frame, 212, full, full, ink, black);
            std::fill_n(frame.pixels.begin(), static_cast<long>(kWidth) * (kHeight * step / 6), black);
            film.Add(frame);
        }
    }
    film.Hold(5);
    out.WriteFile("avi/OPENING.avi", WriteAvi(kWidth, kHeight, all.palette, kFps, film.Frames()));
}

// --- The ending roll ---

const char* const kRoll[] = {
    "冒險落幕了。",
    "",
    "英雄的名字被寫進傳說，",
    "吟遊詩人在酒館裡傳唱著他們的故事。",
    "",
    "四國依舊並立，城鎮依舊熱鬧，",
    "新的孩子誕生，新的旅人出發。",
    "",
    "世界沒有結束，",
    "它只是在等待下一段故事。",
    "",
    "",
    "── 製作 ──",
    "",
    "企劃　　VG95 開發小組",
    "程式　　VG95 開發小組",
    "美術　　由資料產生器於建置時繪製",
    "音樂　　由樂譜於建置時演奏",
    "",
    "感謝所有遊玩本作的冒險者",
    "",
    "",
    "完",
};

QImage NightSky()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    ArtPainter p(&image);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(6, 6, 24));
    sky.setColorAt(1, QColor(30, 24, 60));
    p.fillRect(image.rect(), sky);
    Stars(p, 90, 559, kHeight);
    return image;
}

void WriteEndingRoll(Output& out)
{
    // The sky with a band below it that holds the texts' colours.
    const QImage night = NightSky();
    // Eight extra rows take the text colours. They are filled across the full width, since the new
    // image's pixels are undefined.
    QImage withInks(kWidth, kHeight + 8, QImage::Format_ARGB32_Premultiplied);
    {
        ArtPainter p(&withInks);
        p.drawImage(0, 0, night);
        p.fillRect(QRect(0, kHeight, 8, 8), QColor(255, 255, 255));
        p.fillRect(QRect(8, kHeight, 8, 8), QColor(255, 220, 140));
        p.fillRect(QRect(16, kHeight, kWidth - 16, 8), QColor(0, 0, 0));
    }
    const OwnPalettePicture sky = WithOwnPalette(withInks);
    IndexedImage background(kWidth, kHeight);
    // Copies the sky's rows and leaves the colour strip behind, so it doesn't appear in the movie.
    std::copy_n(sky.image.pixels.begin(), kWidth * kHeight, background.pixels.begin());
    const uint8_t ink = Nearest(sky.palette, 255, 255, 255);
    const uint8_t gold = Nearest(sky.palette, 255, 220, 140);
    const uint8_t shadow = Nearest(sky.palette, 0, 0, 0);
    constexpr int kLine = 24;
    const int lines = static_cast<int>(std::size(kRoll));
    // The lines slide up three pixels a frame from below the screen; the
    // last stops in the middle.
    Film film;
    const int lastTop = kHeight + (lines - 1) * kLine;
    // The distance that brings the last line to the middle. With 23 lines lastTop is 768 and
    // travel 656; steps of 3 end at shift 654, with that line at y 114.
    const int travel = lastTop - (kHeight - kFont) / 2;
    for (int shift = 0; shift <= travel; shift += 3) {
        IndexedImage frame = background;
        for (int i = 0; i < lines; ++i) {
            const int y = kHeight + i * kLine - shift;
            // Lines partly over the top or bottom edge are still drawn, so they slide in and out.
            // An empty string keeps its 24 pixels of space but draws nothing.
            if (y < -kFont || y >= kHeight || !*kRoll[i]) continue;
            const std::string text = kRoll[i];
            // Entry 12 is the credits' title, and gold runs from there to the end. Adding or
            // removing a line before it means changing this number.
            const bool heading = i >= 12;
            Caption(frame, y, text, text, heading ? gold : ink, shadow);
        }
        film.Add(frame);
    }
    film.Hold(30);
    out.WriteFile("avi/sroll.avi", WriteAvi(kWidth, kHeight, sky.palette, kFps, film.Frames()));
}

}  // namespace

void WriteMovies(Output& out)
{
    WritePrologue(out);
    WriteEndingRoll(out);
}

}  // namespace datagen
