// What the editor's benchmarks share: services that never ask, a key typed into a field, the
// event loop run until something holds, and a probe of the event loop's latency.
#pragma once

#include "editor/EditorServices.h"
#include "editor/EditorCore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace benchEditor {

// No dialog, no message, no player, every question answered no; files written as the
// editor writes them.
inline editor::EditorServices quiet()
{
    editor::EditorServices s = editor::EditorServices::quiet();
    s.confirm = [](QWidget *, const QString &) { return false; };
    return s;
}

inline void key(QWidget *field, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

inline double microseconds(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1000.0; }

// Runs the event loop until done() holds.
template <typename Done>
void until(Done done)
{
    while (!done())
        QApplication::processEvents(QEventLoop::AllEvents);
}

// A 1 ms timer on the GUI thread: the longest gap between its ticks (in microseconds) tells how
// long the event loop was kept from running.
class Probe {
public:
    Probe()
    {
        timer_.setInterval(1);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const double now = microseconds(clock_);
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void start()
    {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double stop()
    {
        timer_.stop();
        return std::max(longest_, microseconds(clock_) - last_);
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    double last_ = 0, longest_ = 0;
};

}  // namespace benchEditor
