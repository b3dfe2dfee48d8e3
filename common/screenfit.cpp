// SPDX-License-Identifier: MIT
#include "screenfit.h"

#include "ladder.h"
#include "twipsscale.h"

#include <algorithm>

namespace forms {

// Turns twips into pixels to choose a zoom, and places frames in plain pixels, keeping nothing
// between calls. The zoom search walks down from the wanted step and asks fits() at each; the
// frame's margins are added after scaling, because they do not grow with the zoom. The free scale
// ignores margins and steps.
bool ScreenFit::fits(QSize clientTwips, double zoom, QMargins frame, QSize available)
{
    const QSize framed = TwipsScale(zoom).toPixels(QSizeF(clientTwips)).grownBy(frame);
    return framed.width() <= available.width() && framed.height() <= available.height();
}

double ScreenFit::largestZoom(QSize clientTwips, double wanted, QSize available, QMargins frame)
{
    for (double zoom = wanted; zoom > ZoomSteps.lowest(); zoom = ZoomSteps.below(zoom)) {
        if (fits(clientTwips, zoom, frame, available))
            return zoom;
    }
    // Reached without a check, so the caller may get a zoom that does not fit.
    return ZoomSteps.lowest();
}

double ScreenFit::largestScale(QSize clientTwips, QSize size)
{
    if (clientTwips.isEmpty())
        return 1.0;
    const double across = double(size.width()) * TwipsScale::TwipsPerPixel / clientTwips.width();
    const double down = double(size.height()) * TwipsScale::TwipsPerPixel / clientTwips.height();
    return std::min(across, down);
}

QPoint ScreenFit::keptInside(QRect frame, QRect available)
{
    QPoint topLeft = frame.topLeft();
    // QRect's right() is its last pixel, hence the + 1: with pixels 0 to 99 available, a frame 30
    // wide goes to 100 - 30 = 70. For a frame wider than the area the difference falls left of it,
    // and max() holds the left edge.
    if (frame.right() > available.right())
        topLeft.rx() = std::max(available.left(), available.right() + 1 - frame.width());
    if (frame.bottom() > available.bottom())
        topLeft.ry() = std::max(available.top(), available.bottom() + 1 - frame.height());
    return topLeft;
}

} // namespace forms
