/*
 * Paints a widget by way of a 32-bit memory picture that is kept from one paint event to the next.
 * Paint fits the picture to the widget, fills and draws the invalid part through a CDC, then shows
 * that part. MarkOpaque stops Qt from erasing first, as Paint fills the background itself.
 */
#include "platform/internal/client_picture.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "platform/dc.h"
#include "platform/geometry.h"

namespace platform::detail {

bool ClientPicture::Paint(QWidget* widget, const QPaintEvent* event, COLORREF background,
                          const std::function<void(CDC&)>& draw)
{
    const int width = widget->width();
    const int height = widget->height();
    if (width <= 0 || height <= 0) return false;
    if (m_section.Width() != width || m_section.Height() != height || m_section.BitCount() != 32) {
        if (!m_section.Create(width, height, 32)) return false;
    }
    const QRect invalid = event->rect().intersected(widget->rect());
    // Nothing to show counts as success.
    if (invalid.isEmpty()) return true;
    CDC dc(&m_section);
    // QRect's right and bottom are inclusive: 10 pixels from 0 have right() 9, while the clip
    // needs 10.
    dc.IntersectClipRect(invalid.left(), invalid.top(), invalid.right() + 1, invalid.bottom() + 1);
    dc.FillSolidRect(RECT{invalid.left(), invalid.top(), invalid.right() + 1, invalid.bottom() + 1}, background);
    draw(dc);
    // The picture is shown where it lies, without a copy of its own.
    const QImage view(m_section.Bits(), width, height, m_section.Stride(), QImage::Format_RGB32);
    QPainter(widget).drawImage(invalid.topLeft(), view, invalid);
    return true;
}

void MarkOpaque(QWidget* widget) { widget->setAttribute(Qt::WA_OpaquePaintEvent, true); }

}  // namespace platform::detail
