/*
 * Plays a movie file inside a window as one blocking call. Open must succeed before SetWindow,
 * PutDestination or Play are accepted. Play puts a temporary widget over the destination, then a
 * single-shot timer decodes a frame, shows it and sets itself for the next one, until the frames
 * or the time range run out or a frame fails to decode.
 */
#include "platform/movie_device.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QEventLoop>
#include <QRgb>
#include <QString>
#include <QStringLiteral>
#include <QTimer>
#include <QWidget>

#include "platform/gdi_types.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/message_loop_wait.h"
#include "platform/internal/widget_internal.h"
#include "platform/wnd.h"

namespace platform {

namespace {

// The movie's pictures, scaled into the widget.
class MovieScreen : public QWidget {
public:
    explicit MovieScreen(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("movieScreen"));
        // paintEvent covers the whole widget, in black or with the picture, so Qt needn't erase
        // the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (picture.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(rect(), picture);
    }
};

}  // namespace

bool MovieDeviceAvailable()
{
    // The platform name is known only once the application exists.
    detail::EnsureApplication();
    const QString name = QGuiApplication::platformName();
    return !name.isEmpty() && name != "offscreen" && name != "minimal";
}

int MovieDevice::Open(const char* path)
{
    // Closing first means that a failed Open leaves the device closed, not on the previous movie.
    // The destination rectangle survives Close.
    Close();
    if (!MovieDeviceAvailable()) return MOVIE_ERR_NO_DEVICE;
    if (!m_file.Open(path)) return MOVIE_ERR_FILE;
    m_open = true;
    return MOVIE_OK;
}

void MovieDevice::Close()
{
    m_file = MovieFile();
    m_open = false;
    m_window = nullptr;
}

int MovieDevice::SetWindow(CWnd* window)
{
    if (!m_open) return MOVIE_ERR_NOT_OPEN;
    m_window = window;
    return MOVIE_OK;
}

int MovieDevice::PutDestination(const RECT& rect)
{
    if (!m_open) return MOVIE_ERR_NOT_OPEN;
    m_destination = rect;
    return MOVIE_OK;
}

int MovieDevice::Play(int from, int to)
{
    if (!m_open || !HasVideo()) return MOVIE_ERR_NOT_OPEN;
    QWidget* parent = m_window ? detail::QtWidget(m_window->ClientWidget() ? m_window->ClientWidget() : m_window->Widget())
                               : nullptr;
    // Lives on the stack, so the picture disappears when Play returns. Without a window the parent
    // is null and the screen is a top-level window.
    MovieScreen screen(parent);
    screen.setGeometry(m_destination.left, m_destination.top, m_destination.right - m_destination.left,
                       m_destination.bottom - m_destination.top);
    screen.show();
    QImage picture(m_file.Width(), m_file.Height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = m_file.Colours()[i];
        table.append(qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue));
    }
    picture.setColorTable(table);
    // Kept across frames: a frame may change only part of the picture, and an empty one changes
    // nothing.
    std::vector<uint8_t> pixels;
    const qint64 period = m_file.FrameMicroseconds();
    m_file.Rewind();

    // Each frame is shown at its time by a timer of the movie's own; the
    // loop delivers paints and that timer, but no heartbeat and no mouse.
    QEventLoop loop;
    QTimer next;
    next.setObjectName(QStringLiteral("movieFrameTimer"));
    next.setSingleShot(true);
    next.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    int frame = 0;
    int result = MOVIE_OK;
    QObject::connect(&next, &QTimer::timeout, [&] {
        for (;;) {
            if (frame >= m_file.FrameCount()) {
                loop.quit();
                return;
            }
            // Frames before the start time are decoded too, because later ones build on them. At
            // 100000 microseconds a frame and from = 250, those at 0, 100 and 200 ms are decoded
            // unseen and the one at 300 is the first shown.
            if (!m_file.DecodeNext(pixels)) {
                result = MOVIE_ERR_PLAY;
                loop.quit();
                return;
            }
            // Computed from the frame number, not summed up, so rounding doesn't build up: at
            // 66667 microseconds, frame 3 starts at 200 ms, not at 3 * 66 = 198.
            const qint64 start = frame * period / 1000;
            ++frame;
            if (start > to) {
                loop.quit();
                return;
            }
            if (start >= from) break;
        }
        // Copied row by row because QImage pads its lines to 4 bytes: a width of 10 takes 12
        // there, but 10 in pixels.
        for (int y = 0; y < m_file.Height(); ++y)
            std::copy_n(&pixels[static_cast<size_t>(y) * m_file.Width()], m_file.Width(), picture.scanLine(y));
        screen.picture = picture;
        screen.setProperty("frame", frame);  // the number of the frame shown, from 1
        screen.update();
        // The frame stands until the next one's time.
        const qint64 due = frame * period / 1000 - from;
        const qint64 now = clock.elapsed();
        // When the next step is due in the movie's time and when it was asked.
        next.setProperty("due", due);
        next.setProperty("askedAt", now);
        // A late step gets 0 ms and follows at once; frames are not skipped to catch up.
        next.start(static_cast<int>(std::clamp<qint64>(due - now, 0, 1000)));
    });
    clock.start();
    next.start(0);
    // Blocks until loop.quit(). If the session is already ending it returns at once, and the
    // result stays MOVIE_OK.
    detail::RunWaitLoop(loop);
    return result;
}

}  // namespace platform
