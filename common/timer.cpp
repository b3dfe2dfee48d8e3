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
    timer_.start(milliseconds);
}

void Timer::deliver()
{
    if (ticking_)
        return;
    ticking_ = true;
    emit timeout();
    ticking_ = false;
}

} // namespace forms
