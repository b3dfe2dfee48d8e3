// SPDX-License-Identifier: MIT
// How a window's frame, the title bar and borders the window manager adds around its client
// area, meets the screen's available area (what panels and docks leave free): the largest zoom
// step at which it fits, the largest scale of any size at which a client area fits a screen, and
// where a frame goes so that it lies wholly inside.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace forms {

class ScreenFit
{
public:
    // Whether the frame of a client area of that many twips fits the available size at the zoom.
    static bool fits(QSize clientTwips, double zoom, QMargins frame, QSize available);

    // The largest zoom step, up to the wanted one, at which the frame fits; 100 % if none does.
    static double largestZoom(QSize clientTwips, double wanted, QSize available,
                              QMargins frame = QMargins());

    // The largest zoom, of any value, at which the client area fits the size whole.
    static double largestScale(QSize clientTwips, QSize size);

    // The top-left that keeps the frame inside the available area: moved left or up as far as
    // it runs past the right or bottom edge, never past the left or top one; unmoved if it fits.
    static QPoint keptInside(QRect frame, QRect available);
};

} // namespace forms
