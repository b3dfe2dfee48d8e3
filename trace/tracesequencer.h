// SPDX-License-Identifier: MIT
// The trace demo's logic: the listing of the traced procedure, which row each tick highlights,
// where x is read and y computed, and the run state that Pause and Continue switch. The form-level
// variables lineNo, x, y and runState live here, all zero until the window's Load.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TraceActions;

class TraceSequencer
{
public:
    static constexpr std::int16_t Running = 1;
    static constexpr std::int16_t Paused = 2;
    // A reply of this x leaves the timer stopped at the input row until Start or Continue.
    static constexpr std::int16_t StopReply = -987;

    static QString promptText();
    // Under the prompt once a reply has not been a whole number in range.
    static QString retryHint();

    // The eleven rows of the listing, row 0 first, leading spaces included. The quotes of row 2
    // are joined in from character code 34 at each call.
    static QStringList listing();

    std::int16_t lineNo() const { return lineNo_; }
    std::int16_t x() const { return x_; }
    float y() const { return y_; }
    std::int16_t runState() const { return runState_; }

    // Puts the trace into its running state: the Pause button pauses from the start.
    void load() { runState_ = Running; }

    void start(TraceActions &actions);
    void pauseOrContinue(TraceActions &actions);
    // Highlights the next row and does what that row of the procedure does.
    void tick(TraceActions &actions);

private:
    void readX(TraceActions &actions);

    std::int16_t lineNo_ = 0;
    std::int16_t x_ = 0;
    float y_ = 0;
    std::int16_t runState_ = 0;
};
