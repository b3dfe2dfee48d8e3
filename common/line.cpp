// SPDX-License-Identifier: MIT
#include "line.h"

#include "twipsscale.h"

#include <QPainter>
#include <QPen>

namespace forms {

Line::Line(QPoint from, QPoint to, QColor colour, int widthPixels)
    : from_(from)
    , to_(to)
    , colour_(colour)
    , widthPixels_(widthPixels)
{}

void Line::paint(QPainter &painter, const TwipsScale &scale) const
{
    painter.save();
    // Wide lines end round, as a wide pen of the forms runtime does; only slanted lines are
    // smoothed, so upright and level ones keep hard edges.
    const bool slanted = from_.x() != to_.x() && from_.y() != to_.y();
    painter.setRenderHint(QPainter::Antialiasing, slanted);
    painter.setPen(
        QPen(colour_, widthPixels_ * scale.zoom(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(scale.toPixelsF(from_), scale.toPixelsF(to_));
    painter.restore();
}

} // namespace forms
