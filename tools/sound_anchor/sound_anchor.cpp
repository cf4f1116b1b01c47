// The yardstick of the game's idle cost with music playing: bare_timer's
// window and empty 25 ms timer, and a tone played without end on Qt's audio
// sink the way the game plays its music (22 050 stereo 16-bit samples, a
// latency of four seconds asked for, the queue topped up from a thread of
// its own once half of it has played). Set beside the game by
// tools/benchmark_idle.py --anchor, it shows what the sound server's client
// library and one output cost by themselves.
#include <QApplication>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("sound anchor");
    window.resize(320, 200);
    window.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(25);

    // The output lives in a thread of its own, as the game's do.
    QThread thread;
    QObject output;
    output.moveToThread(&thread);
    thread.start();
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QTimer> feed;
    QIODevice* stream = nullptr;
    int64_t frame = 0;
    std::vector<int16_t> block;
    const auto feedOnce = [&] {
        const qint64 frames = sink->bytesFree() / 4;
        block.resize(static_cast<size_t>(frames) * 2);
        for (qint64 i = 0; i < frames; ++i, ++frame)
            block[2 * i] = block[2 * i + 1] = static_cast<int16_t>(8000 * std::sin(frame * 0.0627));
        stream->write(reinterpret_cast<const char*>(block.data()), frames * 4);
    };
    QMetaObject::invokeMethod(
        &output,
        [&] {
            QAudioFormat format;
            format.setSampleRate(22050);
            format.setChannelCount(2);
            format.setSampleFormat(QAudioFormat::Int16);
            sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
            sink->setBufferSize(format.bytesForDuration(4000 * 1000));
            stream = sink->start();
            if (!stream) return;
            feed = std::make_unique<QTimer>();
            QObject::connect(feed.get(), &QTimer::timeout, feedOnce);
            feedOnce();
            feed->start(static_cast<int>(format.durationForBytes(static_cast<qint32>(sink->bufferSize())) / 2000));
        },
        Qt::BlockingQueuedConnection);
    const int result = app.exec();
    QMetaObject::invokeMethod(
        &output,
        [&] {
            feed.reset();
            if (sink) sink->stop();
            sink.reset();
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return result;
}
