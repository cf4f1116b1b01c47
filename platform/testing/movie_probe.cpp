/*
 * Records the movie's timer steps and painted frames by watching the application's events go by. A
 * filter that lives as long as the MovieWatch picks out two objects by name and reads their
 * properties at the moment of the event, before the receiver can change them. The accessors return
 * what has been gathered so far.
 */
#include "platform/testing/movie_probe.h"

#include <set>

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace platform_testing {

// Sees every event of the program before its receiver does.
class MovieWatch::Filter : public QObject {
public:
    // The application object must exist before a watch is made.
    Filter() { QCoreApplication::instance()->installEventFilter(this); }
    ~Filter() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && watched->objectName() == QLatin1String("movieFrameTimer")) {
            ++steps;
            auto* timer = qobject_cast<QTimer*>(watched);
            // The -1 marks a watched object that isn't a QTimer.
            taken.push_back({watched->property("due").toLongLong(), watched->property("askedAt").toLongLong(),
                             timer ? timer->interval() : -1});
        } else if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("movieScreen")) {
            const int frame = watched->property("frame").toInt();
            // A missing property reads as 0 and is skipped. Painting frame 7 twice adds it to the
            // set once.
            if (frame > 0) {
                painted.insert(frame);
                last = frame;
            }
        }
        return false;
    }

    int steps = 0;
    std::vector<MovieWatch::Step> taken;
    std::set<int> painted;
    int last = 0;
};

MovieWatch::MovieWatch() : m_filter(std::make_unique<Filter>()) {}

MovieWatch::~MovieWatch() = default;

int MovieWatch::Steps() const { return m_filter->steps; }

std::vector<MovieWatch::Step> MovieWatch::StepsTaken() const { return m_filter->taken; }

int MovieWatch::PaintedFrames() const { return static_cast<int>(m_filter->painted.size()); }

int MovieWatch::LastPaintedFrame() const { return m_filter->last; }

}  // namespace platform_testing
