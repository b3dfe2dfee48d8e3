// SPDX-License-Identifier: MIT
// The busy-wait delay that paces the animated demos: dell(k) runs 300 x k x k empty iterations,
// in one variant running the event pump after each of its 300 passes, in the other never.
//
// A bare loop would be over in a blink on any machine of today, so each iteration is paced to
// a fixed time, 0.25 us at full pace and longer in slow motion: the passes run back to back, and
// then the call waits once for its deadline, counted from its start, so that slow passes are
// caught up rather than added. Every wake-up costs the processor, so a call waits only once: the
// pumping variant, whose first pump paints what its caller changed, waits in the event
// dispatcher, which wakes only for input, a timer or the window's close and handles it at once;
// the other, in which nothing can happen until it returns, sleeps.
#pragma once

#include <QPointer>
#include <QtGlobal>

#include <chrono>
#include <cstdint>

namespace forms {

class Form;

class PacedDelay
{
public:
    enum class Pump { WhileWaiting, Never };

    // Told of every call as it runs, for the tests and the benchmark: the k a caller passed and
    // the pace of one iteration, each pass as it ends (before the event pump runs after it), and
    // how many passes the call made, once it returns, after its wait.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void delayStarted(int k, std::chrono::nanoseconds iterationPace)
        {
            Q_UNUSED(k)
            Q_UNUSED(iterationPace)
        }
        virtual void passFinished(int pass) { Q_UNUSED(pass) }
        virtual void delayFinished(int passes) { Q_UNUSED(passes) }
    };

    static constexpr std::chrono::nanoseconds IterationPace{250};
    static constexpr int Passes = 300;

    // The delay stops waiting, and pumping, once its window has been closed; without a window
    // it always runs to the end.
    PacedDelay(Pump pump, const Form *window = nullptr);

    void dell(int k);

    // The pace of a delay with a window is its window's (1, 0.5 or 0.25: slow motion stretches
    // every iteration by 1 / pace); a delay without one has a pace of its own.
    double pace() const;
    void setPace(double pace) { pace_ = pace; }
    std::chrono::nanoseconds iterationPace() const;

    // Tests run the delay unpaced: the iterations and pumps all happen, without the wait.
    void setPaced(bool paced) { paced_ = paced; }
    bool isPaced() const { return paced_; }

    std::uint64_t iterations() const { return iterations_; }
    std::uint64_t pumps() const { return pumps_; }
    void resetCounts();

    // At most one observer; nullptr ends the watching. The delay does not own it.
    void setObserver(Observer *observer) { observer_ = observer; }

private:
    using Clock = std::chrono::steady_clock;

    // Handles events as they come until the deadline, or until the window is closed.
    void waitHandlingEvents(Clock::time_point deadline);
    bool windowClosed() const;
    void finish(int passes);

    Pump pump_;
    QPointer<const Form> window_;
    bool hasWindow_;
    bool paced_ = true;
    double pace_ = 1.0;
    // Volatile, so the compiler keeps every empty iteration.
    volatile std::uint64_t iterations_ = 0;
    std::uint64_t pumps_ = 0;
    Observer *observer_ = nullptr;
};

} // namespace forms
