// The generator's own painter: the drawing calls the art uses (shapes,
// strokes, gradients, patterns, clipping, transforms, pictures laid over
// pictures) drawn by its own scan conversion (art_raster) and mixed in
// integers into a premultiplied QImage, so that every picture is the same
// bytes whatever Qt release or processor draws it. The calls are named and
// behave as Qt's painter's, antialiased or not (not until switched on).
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/datagen/art_brush.h"
#include "tools/datagen/art_path.h"
#include "tools/datagen/art_raster.h"

namespace datagen {

class ArtPainter {
public:
    enum RenderHint { Antialiasing };

    // image: Format_ARGB32_Premultiplied or Format_RGB32.
    explicit ArtPainter(QImage* image);
    // Every call is written into the picture at once: ending is a no-op,
    // kept so that a painting reads as it would with Qt's painter.
    void end() {}

    void setRenderHint(RenderHint hint, bool on);
    void setPen(const QPen& pen) { m_state.pen = pen; }
    void setPen(const QColor& colour) { m_state.pen = QPen(colour); }
    void setPen(Qt::PenStyle style) { m_state.pen = QPen(style); }
    void setBrush(const QBrush& brush) { m_state.brush = brush; }
    void setOpacity(double opacity);
    void setClipRect(const QRect& rect);
    void setClipPath(const ArtPath& path);

    void save() { m_saved.push_back(m_state); }
    void restore();
    void translate(double dx, double dy);
    void translate(const QPointF& d) { translate(d.x(), d.y()); }
    void rotate(double degrees);
    void scale(double sx, double sy);
    void setTransform(const QTransform& transform) { m_state.transform = transform; }
    void resetTransform() { m_state.transform = QTransform(); }

    void drawPath(const ArtPath& path);
    void fillPath(const ArtPath& path, const QBrush& brush);
    void drawEllipse(const QRectF& rect);
    void drawEllipse(const QPointF& centre, double rx, double ry);
    void drawRect(const QRectF& rect);
    void drawRect(double x, double y, double w, double h) { drawRect(QRectF(x, y, w, h)); }
    void drawRoundedRect(const QRectF& rect, double rx, double ry);
    void drawLine(const QPointF& a, const QPointF& b);
    void drawLine(const QLineF& line) { drawLine(line.p1(), line.p2()); }
    void drawLine(double x1, double y1, double x2, double y2) { drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void drawPolygon(const QPolygonF& polygon);
    void drawPolygon(const QPointF* points, int count) { drawPolygon(QPolygonF(QList<QPointF>(points, points + count))); }
    void drawPolyline(const QPolygonF& polygon);
    void drawPolyline(const QPointF* points, int count) { drawPolyline(QPolygonF(QList<QPointF>(points, points + count))); }
    // Angles in 16ths of a degree, counter-clockwise from three o'clock.
    void drawArc(const QRectF& rect, int startAngle, int spanAngle);
    void drawChord(const QRectF& rect, int startAngle, int spanAngle);
    void drawPie(const QRectF& rect, int startAngle, int spanAngle);
    void drawPoint(const QPointF& p);
    void drawPoint(double x, double y) { drawPoint(QPointF(x, y)); }
    void fillRect(const QRectF& rect, const QBrush& brush);
    void fillRect(double x, double y, double w, double h, const QBrush& brush) { fillRect(QRectF(x, y, w, h), brush); }
    // A picture laid over at a whole pixel, moved by the transform's move
    // (rounded to whole pixels), under the clip. A transform that scales,
    // turns or shears refuses it: nothing is drawn and the answer is false.
    bool drawImage(int x, int y, const QImage& image);
    bool drawImage(const QPoint& at, const QImage& image) { return drawImage(at.x(), at.y(), image); }

private:
    struct State {
        QPen pen;
        QBrush brush;
        QTransform transform;
        bool antialiased = false;
        int opacity = 255;
        QRect clipRect;
        bool clipped = false;
        // The clip path's coverage of each pixel (0-255, a row after
        // another), shared by the saved states; null without one.
        std::shared_ptr<const std::vector<uint8_t>> clipMask;
    };

    // The outlines on the picture in fixed point, their corners taken to
    // the grid of the scan conversion that halves as given.
    FixedArea Fixed(const std::vector<Polyline>& lines, bool nonZero, Halves halves) const;
    FixedShape StrokeShape(const ArtPath& path, Halves halves) const;
    FixedTerm FillTerm(const ArtPath& path, Halves halves) const;
    PixelBox ClipBox() const;
    bool Hairline() const;
    void Fill(const ArtPath& path, const QBrush& brush, Halves halves);
    void Paint(const FixedShape& shape, const QBrush& brush, Halves halves);
    void PaintHairlines(const ArtPath& path);
    // Mixes the brush's colour at (x, y), covered cover/255, into the picture.
    void Mix(const BrushColours& colours, int x, int y, int cover);
    void Stroke(const ArtPath& path);
    void Draw(const ArtPath& path, Halves fill);

    QImage* m_image;
    State m_state;
    std::vector<State> m_saved;
};

}  // namespace datagen
