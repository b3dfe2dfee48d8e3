// SPDX-License-Identifier: MIT
#include "flashschedule.h"

#include "form.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

// Records when the direct child controls of a window are shown and hidden while work runs, then
// plays the same toggles back. Time is the sum of the intended delays, not the clock. The event
// filter gathers toggles in pending_, and delayStarted() files them under the sum so far before it
// adds its own delay. Call stopRecording() before replay(): it files the toggles made after the
// last delay, and replay() reads moments_ only.
FlashSchedule::FlashSchedule(forms::Form &window, forms::PacedDelay &delay)
    : window_(window)
    , delay_(delay)
{
    // Every control is a direct child of its window.
    for (QWidget *control : window_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
    delay_.setObserver(this);
}

FlashSchedule::~FlashSchedule()
{
    stopRecording();
}

void FlashSchedule::stopRecording()
{
    // The destructor calls this too; a second run would clear an observer set by someone else
    // since.
    if (!recording_)
        return;
    recording_ = false;
    delay_.setObserver(nullptr);
    for (QWidget *control : window_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->removeEventFilter(this);
    // Toggles after the last delay belong to its end.
    closeMoment();
}

void FlashSchedule::delayStarted(int k, std::chrono::nanoseconds iterationPace)
{
    // The toggles just made are shown from the start of this delay on.
    closeMoment();
    // Widened before multiplying, as k of 50000 squared would overflow an int.
    const std::int64_t perPass = k > 0 ? std::int64_t(k) * k : 0;
    intended_ += forms::PacedDelay::Passes * perPass * iterationPace;
}

bool FlashSchedule::eventFilter(QObject *watched, QEvent *event)
{
    if (recording_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        if (auto *control = qobject_cast<QWidget *>(watched))
            pending_.push_back({control, event->type() == QEvent::Show});
    }
    return false;
}

void FlashSchedule::closeMoment()
{
    if (pending_.empty())
        return;
    moments_.push_back({intended_, std::move(pending_)});
    // A moved-from vector is valid but not promised to be empty.
    pending_.clear();
}

void FlashSchedule::replay()
{
    using Clock = std::chrono::steady_clock;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    std::size_t next = 0;
    const Clock::time_point start = Clock::now();
    const auto armForNext = [&] {
        const std::chrono::nanoseconds due =
            next < moments_.size() ? moments_[next].offset : intended_;
        // Counted from the start, so late ticks don't add up; a moment already past gives 0.
        const auto left = std::chrono::round<std::chrono::milliseconds>(start + due - Clock::now());
        timer.start(std::max(left, std::chrono::milliseconds(0)));
    };
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (next == moments_.size()) {
            loop.quit();
            return;
        }
        // A control deleted since the recording has become a null QPointer and is skipped.
        for (const Toggle &toggle : moments_[next].toggles) {
            if (toggle.control)
                toggle.control->setVisible(toggle.shown);
        }
        ++next;
        armForNext();
    });
    armForNext();
    loop.exec();
}
