/*
 * Turns the event loop by hand around an action and keeps the widest gap between timer ticks.
 */
#include "EventLoopPause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace bench {

double longestPause(const std::function<void()> &action, const std::function<bool()> &finished)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    bool started = false;
    // The action starts from inside the loop once the timer is ticking, so a blocking action shows
    // as a late tick.
    QTimer::singleShot(30, [&] {
        action();
        started = true;
    });
    clock.start();
    tick.start();
    // The wait sleeps until an event comes; the ticks wake it, so finished() is asked again
    // regularly.
    while (!started || !finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 end = clock.elapsed() + 200;
    while (clock.elapsed() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(std::max(worst, clock.elapsed() - last));
}

} // namespace bench
