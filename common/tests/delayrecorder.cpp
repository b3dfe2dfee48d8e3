// SPDX-License-Identifier: MIT
#include "delayrecorder.h"

namespace forms {

// Observes the delay for as long as the recorder lives and turns each finished call into a log
// line. It holds references, so the delay and the log must outlive it. Calls still running form a
// stack, since a handler run by the pump can start another.
DelayRecorder::DelayRecorder(PacedDelay &delay, QStringList &log)
    : delay_(delay)
    , log_(log)
{
    delay_.setObserver(this);
}

DelayRecorder::~DelayRecorder()
{
    delay_.setObserver(nullptr);
}

void DelayRecorder::delayStarted(int k, std::chrono::nanoseconds iterationPace)
{
    running_ << k;
    iterationPaces << iterationPace;
    if (onStart)
        onStart(k);
}

void DelayRecorder::passFinished(int)
{
    ++passes_;
    if (onPass)
        onPass(passes_);
}

void DelayRecorder::delayFinished(int passes)
{
    // The innermost call ends first, so the last k pushed belongs to it: a dell(5) started inside
    // dell(28) is logged before it.
    const int k = running_.isEmpty() ? 0 : running_.takeLast();
    if (passes == PacedDelay::Passes)
        log_ << QStringLiteral("dell(%1)").arg(k);
    else
        log_ << QStringLiteral("dell(%1) cut short after %2 passes").arg(k).arg(passes);
}

} // namespace forms
