// SPDX-License-Identifier: MIT
#include "paceddelay.h"

#include "eventpump.h"
#include "form.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <thread>

namespace forms {

PacedDelay::PacedDelay(Pump pump, const Form *window)
    : pump_(pump)
    , window_(window)
    , hasWindow_(window != nullptr)
{}

void PacedDelay::dell(int k)
{
    const Clock::time_point start = Clock::now();
    const std::int64_t perPass = k > 0 ? std::int64_t(k) * k : 0;
    // Read once: a change of pace applies from the next call on.
    const std::chrono::nanoseconds iteration = iterationPace();
    const Clock::time_point deadline = start + Passes * perPass * iteration;
    if (observer_)
        observer_->delayStarted(k, iteration);
    for (int a = 1; a <= Passes; ++a) {
        if (windowClosed()) {
            finish(a - 1);
            return;
        }
        for (int b = 1; b <= k; ++b) {
            for (int c = 1; c <= k; ++c)
                iterations_ = iterations_ + 1;
        }
        if (observer_)
            observer_->passFinished(a);
        if (pump_ == Pump::WhileWaiting) {
            ++pumps_;
            doEvents();
        }
    }
    if (paced_) {
        if (pump_ == Pump::WhileWaiting)
            waitHandlingEvents(deadline);
        else
            std::this_thread::sleep_until(deadline);
    }
    finish(Passes);
}

void PacedDelay::waitHandlingEvents(Clock::time_point deadline)
{
    if (!QAbstractEventDispatcher::instance()) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    // A timer of this call's own: a delay that starts in a handler run here waits for its own
    // deadline and leaves this one alone.
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.setSingleShot(true);
    for (;;) {
        if (windowClosed())
            return;
        // Whole milliseconds, counted again after every wake-up: the dispatcher rounds a
        // timer's remaining time up to the next millisecond each time it waits again.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 1)
            break;
        wakeUp.start(left);
        // Returns once it has handled something: input, a timer's tick, the close, or the wake-up.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Less than a millisecond is left. A sleep that short ends on time where the system's timer
    // is fine-grained; on Windows a sleep lasts at least a tick of it, so the rest is spun there.
#ifdef Q_OS_WIN
    while (Clock::now() < deadline)
        std::this_thread::yield();
#else
    std::this_thread::sleep_until(deadline);
#endif
}

double PacedDelay::pace() const
{
    return hasWindow_ && window_ ? window_->pace() : pace_;
}

std::chrono::nanoseconds PacedDelay::iterationPace() const
{
    return std::chrono::nanoseconds(qRound64(double(IterationPace.count()) / pace()));
}

void PacedDelay::finish(int passes)
{
    if (observer_)
        observer_->delayFinished(passes);
}

void PacedDelay::resetCounts()
{
    iterations_ = 0;
    pumps_ = 0;
}

bool PacedDelay::windowClosed() const
{
    return hasWindow_ && (!window_ || window_->isClosed());
}

} // namespace forms
