// SPDX-License-Identifier: MIT
#include "inputprobe.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

// Measures how long events posted from a second thread wait before the window's thread handles
// them. The thread runs post(), each event carries its time of posting, and eventFilter() takes it
// off the window and adds the wait to waitsMs_. Read the results after stop(), which joins the
// thread first and then delivers what is still queued.
const QEvent::Type StampType = QEvent::Type(QEvent::registerEventType());

class StampEvent : public QEvent
{
public:
    StampEvent()
        : QEvent(StampType)
        , posted(Clock::now())
    {}

    const Clock::time_point posted;
};

} // namespace

InputProbe::InputProbe(QObject *window)
    : window_(window)
{
    window_->installEventFilter(this);
}

InputProbe::~InputProbe()
{
    stop();
    window_->removeEventFilter(this);
}

void InputProbe::start()
{
    if (poster_.joinable())
        return;
    waitsMs_.clear();
    posting_ = true;
    poster_ = std::thread(&InputProbe::post, this);
}

void InputProbe::stop()
{
    if (!poster_.joinable())
        return;
    {
        // Changed under the mutex, or the poster could test the flag, miss the notification and
        // sleep out its gap.
        const std::lock_guard<std::mutex> lock(mutex_);
        posting_ = false;
    }
    stopped_.notify_one();
    poster_.join();
    // Qt delivers posted events only in the receiver's thread, so stop() must be called there.
    QCoreApplication::sendPostedEvents(window_, StampType);
}

void InputProbe::post()
{
    // Two to four milliseconds apart, so that the events fall at every point of a delay.
    std::minstd_rand random(19);
    std::uniform_int_distribution<int> gapMicroseconds(2000, 4000);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const auto gap = std::chrono::microseconds(gapMicroseconds(random));
        // True means posting_ was cleared: the thread ends without another event. A timeout means
        // the gap is over.
        if (stopped_.wait_for(lock, gap, [this] { return !posting_; }))
            return;
        QCoreApplication::postEvent(window_, new StampEvent);
    }
}

bool InputProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == StampType) {
        const auto waited = Clock::now() - static_cast<StampEvent *>(event)->posted;
        waitsMs_ << std::chrono::duration<double, std::milli>(waited).count();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

double InputProbe::medianMs() const
{
    if (waitsMs_.isEmpty())
        return 0;
    QList<double> sorted = waitsMs_;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype middle = sorted.size() / 2;
    // An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double InputProbe::longestMs() const
{
    return waitsMs_.isEmpty() ? 0 : *std::max_element(waitsMs_.begin(), waitsMs_.end());
}
