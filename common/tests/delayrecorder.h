// Writes down each call of a paced delay as it ends: "dell(28)", or "dell(28) cut short after 12
// passes" when its window closed during it. A test can also act as a call starts or as each pass
// ends: input it queues then is handled in the event pump that follows that pass.
#pragma once

#include "paceddelay.h"

#include <QList>
#include <QStringList>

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

    void delayStarted(int k) override;
    void passFinished(int pass) override;
    void delayFinished(int passes) override;

private:
    PacedDelay &delay_;
    QStringList &log_;
    QList<int> running_;
    int passes_ = 0;
};

} // namespace forms
