// SPDX-License-Identifier: MIT
// A font as a window description gives it: family, size in points, bold or not.
#pragma once

#include <QFont>
#include <QString>

namespace forms {

class TwipsScale;

class FontSpec
{
public:
    FontSpec(const QString &family, double points, bool bold = false);

    // "宋体" 9 pt, what a window without a font of its own shows.
    static FontSpec systemDefault();

    QString family() const { return family_; }
    double points() const { return points_; }
    bool bold() const { return bold_; }

    QFont toFont(const TwipsScale &scale) const;

private:
    QString family_;
    double points_;
    bool bold_;
};

} // namespace forms
