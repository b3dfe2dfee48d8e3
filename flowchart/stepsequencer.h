// SPDX-License-Identifier: MIT
// The flowchart demo's logic: which figure each Step flashes, and the two counters that walk the
// chart. One pass is four Steps from the start terminal to the end terminal; even passes take
// the True branch, odd ones the False branch.
#pragma once

#include <cstdint>

class StepActions;

class StepSequencer
{
public:
    // The Step that makes passNo exactly this stops the timer.
    static constexpr std::int16_t LastTimedPass = 2;

    std::int16_t stepNo() const { return stepNo_; }
    std::int16_t passNo() const { return passNo_; }
    void setPassNo(std::int16_t passNo) { passNo_ = passNo; }

    bool isStepRunning() const { return running_; }

    // Steps on from a timer until the pass that stops it.
    void start(StepActions &actions);

    // Flashes the next figure through the actions and then advances the counters. A Step that
    // arrives while another is running (from inside the running Step's event pump) is ignored,
    // so a figure is never skipped and the counters never leave their cycle.
    void step(StepActions &actions);

private:
    bool passIsEven() const { return passNo_ % 2 == 0; }
    void completePass(StepActions &actions);

    std::int16_t stepNo_ = 0;
    std::int16_t passNo_ = 0;
    bool running_ = false;
};
