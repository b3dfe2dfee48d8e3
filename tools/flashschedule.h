// SPDX-License-Identifier: MIT
// The flashes of one piece of work on a window, each at the moment its paced delays are meant to
// bring it: written down while the work runs, then played again on a precise timer with no delay
// at all. What the replay costs the processor is what the painting costs, the floor under what
// the delays may cost.
#pragma once

#include "paceddelay.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <vector>

namespace forms {
class Form;
}

class FlashSchedule : public QObject, public forms::PacedDelay::Observer
{
public:
    // Watches the window's controls and the delay from now until stopRecording().
    FlashSchedule(forms::Form &window, forms::PacedDelay &delay);
    ~FlashSchedule() override;

    FlashSchedule(const FlashSchedule &) = delete;
    FlashSchedule &operator=(const FlashSchedule &) = delete;

    void stopRecording();

    // What the delays of the work were meant to take in all.
    std::chrono::nanoseconds intended() const { return intended_; }

    // Shows and hides the same controls as the work did, at the moments it was meant to, and
    // returns at the end of the last delay's intended time.
    void replay();

    void delayStarted(int k, std::chrono::nanoseconds iterationPace) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Toggle
    {
        QPointer<QWidget> control;
        bool shown;
    };
    struct Moment
    {
        std::chrono::nanoseconds offset;
        std::vector<Toggle> toggles;
    };

    void closeMoment();

    forms::Form &window_;
    forms::PacedDelay &delay_;
    bool recording_ = true;
    std::chrono::nanoseconds intended_{0};
    std::vector<Toggle> pending_;
    std::vector<Moment> moments_;
};
