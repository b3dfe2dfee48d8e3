// SPDX-License-Identifier: MIT
#include "timer.h"

namespace forms {

Timer::Timer(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::deliver);
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds <= 0) {
        interval_ = 0;
        timer_.stop();
        return;
    }
    if (milliseconds == interval_ && timer_.isActive())
        return;
    interval_ = milliseconds;
    timer_.start(pacedInterval());
}

void Timer::setPace(double pace)
{
    // The tick already due keeps its time; deliver() takes up the new interval.
    pace_ = pace;
}

int Timer::pacedInterval() const
{
    return qRound(interval_ / pace_);
}

void Timer::deliver()
{
    // Restarted from this tick, so the next one comes a whole stretched interval later.
    if (timer_.interval() != pacedInterval())
        timer_.start(pacedInterval());
    if (ticking_)
        return;
    ticking_ = true;
    emit timeout();
    ticking_ = false;
}

} // namespace forms
