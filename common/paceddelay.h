// The busy-wait delay that paces the animated demos: dell(k) runs 300 x k x k empty iterations,
// in one variant running the event pump after each of its 300 passes, in the other never.
//
// A bare loop would be over in a blink on any machine of today, so each iteration is paced to
// a fixed time: after each pass the delay sleeps until that pass's deadline, counted from the
// start of the call, so a slow pump is caught up rather than added. Waits too short to be worth
// a sleep are left to the next pass, so short delays do not spend their time in the scheduler.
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

    // Told of every call as it runs, for the tests and the benchmark: the k a caller passed, each
    // pass as it ends (before the event pump runs after it), and how many passes the call made.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void delayStarted(int k) { Q_UNUSED(k) }
        virtual void passFinished(int pass) { Q_UNUSED(pass) }
        virtual void delayFinished(int passes) { Q_UNUSED(passes) }
    };

    static constexpr std::chrono::nanoseconds IterationPace{250};
    static constexpr int Passes = 300;
    static constexpr std::chrono::microseconds ShortestSleep{100};

    // The delay stops waiting, and pumping, once its window has been closed; without a window
    // it always runs to the end.
    PacedDelay(Pump pump, const Form *window = nullptr);

    void dell(int k);

    // Tests run the delay unpaced: the iterations and pumps all happen, without the waits.
    void setPaced(bool paced) { paced_ = paced; }
    bool isPaced() const { return paced_; }

    std::uint64_t iterations() const { return iterations_; }
    std::uint64_t pumps() const { return pumps_; }
    void resetCounts();

    // At most one observer; nullptr ends the watching. The delay does not own it.
    void setObserver(Observer *observer) { observer_ = observer; }

private:
    bool windowClosed() const;
    void finish(int passes);

    Pump pump_;
    QPointer<const Form> window_;
    bool hasWindow_;
    bool paced_ = true;
    // Volatile, so the compiler keeps every empty iteration.
    volatile std::uint64_t iterations_ = 0;
    std::uint64_t pumps_ = 0;
    Observer *observer_ = nullptr;
};

} // namespace forms
