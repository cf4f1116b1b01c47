// The picture a window's client area is painted into through the program's
// device context. It is kept between paints (created again only when the
// window's size changes), and a paint draws and shows only the invalid
// rectangle: the device context is clipped to it, and that part of the
// picture goes to the screen in one copy. For platform's own sources.
#pragma once

#include <functional>

#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/gdi_types.h"

class QPaintEvent;
class QWidget;

namespace platform::detail {

class ClientPicture {
public:
    // Fills the invalid rectangle of widget with background, lets draw paint
    // into the clipped context and shows the rectangle. False, with nothing
    // drawn, when the picture can't be had (an empty window).
    bool Paint(QWidget* widget, const QPaintEvent* event, COLORREF background, const std::function<void(CDC&)>& draw);

private:
    DibSection m_section;
};

// A widget that paints every pixel of its rectangle itself: Qt then draws
// nothing of the windows below it when it alone changes.
void MarkOpaque(QWidget* widget);

}  // namespace platform::detail
