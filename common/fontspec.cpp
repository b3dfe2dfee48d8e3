// SPDX-License-Identifier: MIT
#include "fontspec.h"

#include "twipsscale.h"

namespace forms {

// Holds a font's size in points and turns it into a QFont only for a given scale, so the pixel
// size follows the zoom.
FontSpec::FontSpec(const QString &family, double points, bool bold)
    : family_(family)
    , points_(points)
    , bold_(bold)
{}

FontSpec FontSpec::systemDefault()
{
    return FontSpec(QStringLiteral("宋体"), 9.0);
}

QFont FontSpec::toFont(const TwipsScale &scale) const
{
    QFont font(family_);
    font.setPixelSize(scale.fontPixels(points_));
    font.setBold(bold_);
    return font;
}

} // namespace forms
