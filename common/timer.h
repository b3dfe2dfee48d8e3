// SPDX-License-Identifier: MIT
// A timer: with an interval above 0 it times out every interval ms, 0 stops it. Setting the
// interval it already has keeps its rhythm. A tick that falls due while the previous tick's
// handler still runs (inside an event pump) is dropped, not nested. In slow motion every interval
// is stretched by 1 / pace; a change of pace applies from the next tick on.
#pragma once

#include <QObject>
#include <QTimer>

namespace forms {

class Timer : public QObject
{
    Q_OBJECT

public:
    // The name is the timer's name in its window's description ("Timer1").
    explicit Timer(const QString &name, QObject *parent = nullptr);

    // The interval as the demo sets it, whatever the pace.
    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    double pace() const { return pace_; }
    void setPace(double pace);
    // What the timer really ticks at: the interval stretched by the pace.
    int pacedInterval() const;

signals:
    void timeout();

private:
    void deliver();

    // A child, so that a test can see the interval it really runs at.
    QTimer timer_{this};
    int interval_ = 0;
    double pace_ = 1.0;
    bool ticking_ = false;
};

} // namespace forms
