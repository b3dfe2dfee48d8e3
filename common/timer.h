// A timer: with an interval above 0 it times out every interval ms, 0 stops it. Setting the interval it already has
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
    // The name is the timer's name in its window's description ("Timer1").
    explicit Timer(const QString &name, QObject *parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

signals:
    void timeout();

private:
    void deliver();

    QTimer timer_;
    int interval_ = 0;
    bool ticking_ = false;
};

} // namespace forms
