// SPDX-License-Identifier: MIT
// Input while a window is busy: a thread posts a stamped event to the window every few
// milliseconds, as a person's clicks and keys arrive, and the probe notes how long each waited
// until the window's thread handled it.
#pragma once

#include <QList>
#include <QObject>

#include <condition_variable>
#include <mutex>
#include <thread>

class InputProbe : public QObject
{
public:
    explicit InputProbe(QObject *window);
    ~InputProbe() override;

    InputProbe(const InputProbe &) = delete;
    InputProbe &operator=(const InputProbe &) = delete;

    void start();
    // Stops posting at once and handles what is still queued, so that every event posted counts.
    void stop();

    int count() const { return int(waitsMs_.size()); }
    double medianMs() const;
    double longestMs() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void post();

    QObject *window_;
    std::thread poster_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool posting_ = false;
    QList<double> waitsMs_;
};
