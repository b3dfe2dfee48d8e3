// SPDX-License-Identifier: MIT
// A vector picture as a picture box shows it: it has a natural size in twips and draws itself
// with its top-left at the origin, on a painter that works in twips.
#pragma once

#include <QSize>
#include <QString>

class QPainter;

namespace forms {

class Picture
{
public:
    virtual ~Picture() = default;

    virtual QSize naturalSize() const = 0;
    virtual void paint(QPainter &painter) const = 0;

    // What the picture shows, in the words of its window ("开始", "箭头"): a screen reader reads
    // it as the name of the picture box that shows it.
    virtual QString accessibleName() const { return QString(); }
};

} // namespace forms
