// SPDX-License-Identifier: MIT
#include "demosettings.h"

#include "ladder.h"

namespace forms {

namespace {

// Keeps zoom and pace as whole percentages under two keys: the setters go through save, the
// getters through stepOf, which has the ladder turn down text that is not one of its steps.
const QString ZoomKey = QStringLiteral("zoom");
const QString PaceKey = QStringLiteral("pace");

std::optional<double> stepOf(const QSettings &settings, const QString &key, const Ladder &ladder)
{
    return ladder.stepOfText(settings.value(key).toString());
}

} // namespace

std::optional<double> DemoSettings::zoom() const
{
    return stepOf(settings_, ZoomKey, ZoomSteps);
}

void DemoSettings::setZoom(double zoom)
{
    save(ZoomKey, zoom);
}

std::optional<double> DemoSettings::pace() const
{
    return stepOf(settings_, PaceKey, PaceSteps);
}

void DemoSettings::setPace(double pace)
{
    save(PaceKey, pace);
}

void DemoSettings::forget()
{
    settings_.remove(ZoomKey);
    settings_.remove(PaceKey);
    settings_.sync();
}

void DemoSettings::save(const QString &key, double step)
{
    // Rounded to an int because reading accepts whole numbers only: 1.25 is stored as 125 and
    // reads back as 1.25.
    settings_.setValue(key, qRound(step * 100));
    // Written now, so a demo that is killed keeps it.
    settings_.sync();
}

} // namespace forms
