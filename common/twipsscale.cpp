// SPDX-License-Identifier: MIT
#include "twipsscale.h"

#include <QtMath>

namespace forms {

TwipsScale::TwipsScale(double zoom)
    : zoom_(zoom)
{}

int TwipsScale::toPixels(double twips) const
{
    return qRound(twips * pixelsPerTwip());
}

QPoint TwipsScale::toPixels(QPointF twips) const
{
    return {toPixels(twips.x()), toPixels(twips.y())};
}

QSize TwipsScale::toPixels(QSizeF twips) const
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}

QRect TwipsScale::toPixels(QRectF twips) const
{
    const QPoint topLeft = toPixels(twips.topLeft());
    // With 20 twips at x = 20 and 100 %, the edges 1.33 and 2.67 round to 1 and 3: two pixels
    // wide, though 20 twips alone round to one.
    const QPoint bottomRight(toPixels(twips.x() + twips.width()),
                             toPixels(twips.y() + twips.height()));
    // Built from a size because QRect counts a bottom right corner as inside, which would add a
    // pixel each way.
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QPointF TwipsScale::toPixelsF(QPointF twips) const
{
    return twips * pixelsPerTwip();
}

int TwipsScale::fontPixels(double points) const
{
    // 9 points are 12 pixels at 100 % and 18 at 150 %.
    return qRound(points * 96.0 / 72.0 * zoom_);
}

} // namespace forms
