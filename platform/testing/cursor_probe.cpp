/*
 * Turns the application's override cursor into plain numbers; without one, the view keeps its
 * defaults.
 */
#include "platform/testing/cursor_probe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRgb>

namespace platform_testing {

CursorView ShownCursor()
{
    CursorView view;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor) return view;
    view.overriding = true;
    view.blank = cursor->shape() == Qt::BlankCursor;
    // A cursor made from a shape alone has no pixmap: the image is then null, its sizes are 0 and
    // the loop below counts nothing.
    const QImage image = cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    view.width = image.width();
    view.height = image.height();
    view.hotX = cursor->hotSpot().x();
    view.hotY = cursor->hotSpot().y();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) view.opaquePixels += qAlpha(image.pixel(x, y)) != 0;
    return view;
}

}  // namespace platform_testing
