// SPDX-License-Identifier: MIT
// A short ladder of steps, lowest first, that a setting moves along one step at a time: the zoom
// of a window on a projector and the pace of an animated demo. Steps are fractions such as 1.25;
// the command line and the settings file give them as whole percentages.
#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace forms {

class Ladder
{
public:
    Ladder(std::initializer_list<double> steps);

    double lowest() const { return steps_.front(); }
    double highest() const { return steps_.back(); }

    // The next step up or down from any value; at either end the end itself.
    double above(double value) const;
    double below(double value) const;

    bool isStep(double value) const;
    // The step of that percentage, if it is one: 125 is 1.25 on the zoom ladder.
    std::optional<double> stepOfPercent(int percent) const;
    // The same from a whole percentage written as text ("125"); nothing for any other text.
    std::optional<double> stepOfText(const QString &percent) const;
    QList<int> percents() const;

private:
    std::vector<double> steps_;
};

// 100, 125, 150, 200, 250 and 300 %.
extern const Ladder ZoomSteps;
// 25, 50 and 100 %: a demo in slow motion runs at a quarter or half of its pace.
extern const Ladder PaceSteps;

} // namespace forms
