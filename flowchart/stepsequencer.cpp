// SPDX-License-Identifier: MIT
#include "stepsequencer.h"

#include "stepactions.h"

#include <limits>

void StepSequencer::start(StepActions &actions)
{
    actions.setTicking(true);
}

void StepSequencer::step(StepActions &actions)
{
    if (running_)
        return;
    running_ = true;
    switch (stepNo_) {
    case 0:
        actions.flashFigure(Figure::StartTerminal);
        actions.dell(10);
        stepNo_ = 1;
        break;
    case 1:
        actions.flashFigure(Figure::Decision);
        actions.flashOutcome(passIsEven() ? Outcome::True : Outcome::False);
        actions.dell(10);
        stepNo_ = 2;
        break;
    case 2:
        actions.flashFigure(passIsEven() ? Figure::StatementGroup1 : Figure::StatementGroup2);
        actions.dell(10);
        stepNo_ = 3;
        break;
    case 3:
        actions.flashFigure(Figure::EndTerminal);
        actions.dell(10);
        stepNo_ = 0;
        completePass(actions);
        break;
    default:
        break;
    }
    running_ = false;
}

void StepSequencer::completePass(StepActions &actions)
{
    // At the top of its range the count steps back by one instead of overflowing: the branches
    // keep alternating, and it never comes back to the pass that stops the timer.
    if (passNo_ == std::numeric_limits<std::int16_t>::max())
        --passNo_;
    else
        ++passNo_;
    if (passNo_ == LastTimedPass)
        actions.setTicking(false);
}
