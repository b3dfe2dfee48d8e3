// A timer: above 0 it ticks every Interval ms, 0 stops it. Setting the interval it already has
// keeps its rhythm. A tick that falls due while the previous tick's handler still runs (inside
// an event pump) is dropped, not nested.
#pragma once

#include <QObject>
#include <QTimer>

namespace forms {

class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

signals:
    void Tick();

private:
    void deliver();

    QTimer timer_;
    int interval_ = 0;
    bool ticking_ = false;
};

} // namespace forms
