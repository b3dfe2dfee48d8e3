// SPDX-License-Identifier: MIT
#include "ladder.h"

#include <QtMath>

#include <cmath>
#include <iterator>

namespace forms {

namespace {

// Steps come from percentages, so two values this close are the same step.
constexpr double Slack = 1e-9;

} // namespace

// Listed in ascending order, which above, below, lowest and highest rely on.
const Ladder ZoomSteps{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
const Ladder PaceSteps{0.25, 0.5, 1.0};

Ladder::Ladder(std::initializer_list<double> steps)
    : steps_(steps)
{}

double Ladder::above(double value) const
{
    for (const double step : steps_) {
        // Slack keeps a value a hair under a step from yielding that same step. From 1.25 the
        // result is 1.5; from 3.0 no step matches and the top is returned.
        if (step > value + Slack)
            return step;
    }
    return highest();
}

double Ladder::below(double value) const
{
    // Walked from the top down, so the first smaller step is the nearest: 2.0 gives 1.5.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        if (*step < value - Slack)
            return *step;
    }
    return lowest();
}

bool Ladder::isStep(double value) const
{
    for (const double step : steps_) {
        if (std::abs(step - value) <= Slack)
            return true;
    }
    return false;
}

std::optional<double> Ladder::stepOfPercent(int percent) const
{
    const double value = percent / 100.0;
    if (!isStep(value))
        return std::nullopt;
    return value;
}

std::optional<double> Ladder::stepOfText(const QString &percent) const
{
    bool whole = false;
    // Empty text, "1.5" or a number too large for an int clears the flag, so a missing setting
    // gives nothing.
    const int value = percent.toInt(&whole);
    return whole ? stepOfPercent(value) : std::nullopt;
}

QList<int> Ladder::percents() const
{
    QList<int> percents;
    for (const double step : steps_)
        percents << qRound(step * 100);
    return percents;
}

} // namespace forms
