// The yardstick of the game's idle cost: a bare Qt program with one window
// and an empty 25 ms timer, the heartbeat's pace. tools/benchmark_idle.py
// runs it beside the game and sets the two processes' processor time
// against each other.
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare timer");
    window.resize(320, 200);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(25);
    return app.exec();
}
