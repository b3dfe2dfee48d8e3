// SPDX-License-Identifier: MIT
// What a demo remembers between runs, per user, the Qt way (QSettings under the application's
// organisation and name; on Linux a small file under the user's configuration folder): its zoom
// and, for a demo with slow motion, its pace, as whole percentages. A value that is missing,
// unreadable or not a step of its ladder reads as none; every change is written at once, which
// also writes a garbled file anew.
#pragma once

#include <QSettings>

#include <optional>

namespace forms {

class DemoSettings
{
public:
    DemoSettings() = default;

    std::optional<double> zoom() const;
    void setZoom(double zoom);
    std::optional<double> pace() const;
    void setPace(double pace);
    // Forgets both, so the next start is at 100 % and full pace.
    void forget();

private:
    void save(const QString &key, double step);

    QSettings settings_;
};

} // namespace forms
