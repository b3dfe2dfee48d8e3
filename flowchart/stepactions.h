// SPDX-License-Identifier: MIT
// What a Step and Start do to the chart, as the step sequencer asks for it: the window answers by
// flashing the figure's picture pair or the outcome label, by waiting, and by stepping on its own
// or not.
#pragma once

enum class Figure { StartTerminal, Decision, StatementGroup1, StatementGroup2, EndTerminal };

enum class Outcome { True, False };

class StepActions
{
public:
    virtual ~StepActions() = default;

    virtual void flashFigure(Figure figure) = 0;
    virtual void flashOutcome(Outcome outcome) = 0;
    virtual void dell(int k) = 0;
    // A Step every 800 ms while on.
    virtual void setTicking(bool ticking) = 0;
};
