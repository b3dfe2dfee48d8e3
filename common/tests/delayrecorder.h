// SPDX-License-Identifier: MIT
// Writes down each call of a paced delay as it ends: "dell(28)", or "dell(28) cut short after 12
// passes" when its window closed during it. A test can also act as a call starts or as each pass
// ends: input it queues then is handled in the event pump that follows that pass.
#pragma once

#include "paceddelay.h"

#include <QList>
#include <QStringList>

#include <chrono>
#include <functional>

namespace forms {

class DelayRecorder : public PacedDelay::Observer
{
public:
    // Appends to log, so that a test can write its own entries in between.
    DelayRecorder(PacedDelay &delay, QStringList &log);
    ~DelayRecorder() override;

    DelayRecorder(const DelayRecorder &) = delete;
    DelayRecorder &operator=(const DelayRecorder &) = delete;

    std::function<void(int k)> onStart;
    // Passes counted from 1 over all the calls since the recorder was made.
    std::function<void(int pass)> onPass;
    // The pace of one iteration of each call, in order.
    QList<std::chrono::nanoseconds> iterationPaces;

    void delayStarted(int k, std::chrono::nanoseconds iterationPace) override;
    void passFinished(int pass) override;
    void delayFinished(int passes) override;

private:
    PacedDelay &delay_;
    QStringList &log_;
    QList<int> running_;
    int passes_ = 0;
};

} // namespace forms
