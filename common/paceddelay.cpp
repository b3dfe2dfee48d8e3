// SPDX-License-Identifier: MIT
#include "paceddelay.h"

#include "eventpump.h"
#include "form.h"

#include <algorithm>
#include <thread>

namespace forms {

PacedDelay::PacedDelay(Pump pump, const Form *window)
    : pump_(pump)
    , window_(window)
    , hasWindow_(window != nullptr)
{}

void PacedDelay::dell(int k)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::int64_t perPass = k > 0 ? std::int64_t(k) * k : 0;
    // Read once: a change of pace applies from the next call on.
    const std::chrono::nanoseconds iteration = iterationPace();
    const std::chrono::nanoseconds pass = perPass * iteration;
    // A sleep that ends a pass's deadline this far ahead or more is taken; a shorter one is left
    // to the passes after it.
    const std::chrono::nanoseconds shortestSleep =
        pump_ == Pump::WhileWaiting ? std::max(LongestPumpGap - pass, std::chrono::nanoseconds(0))
                                    : std::chrono::nanoseconds::max();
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
        if (paced_ && perPass > 0) {
            const Clock::time_point deadline = start + a * pass;
            if (a == Passes || deadline - Clock::now() >= shortestSleep)
                std::this_thread::sleep_until(deadline);
        }
        if (observer_)
            observer_->passFinished(a);
        if (pump_ == Pump::WhileWaiting) {
            ++pumps_;
            doEvents();
        }
    }
    finish(Passes);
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
