// SPDX-License-Identifier: MIT
// The one place where twips become logical pixels: 15 twips are one pixel at 100 %, times the
// window's zoom. Qt's own device scaling (QT_SCALE_FACTOR) comes on top of this.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace forms {

class TwipsScale
{
public:
    static constexpr int TwipsPerPixel = 15;

    explicit TwipsScale(double zoom = 1.0);

    double zoom() const { return zoom_; }
    double pixelsPerTwip() const { return zoom_ / TwipsPerPixel; }

    int toPixels(double twips) const;
    QPoint toPixels(QPointF twips) const;
    QSize toPixels(QSizeF twips) const;
    // Rounds the edges rather than the size, so neighbouring rectangles stay joined at any zoom.
    QRect toPixels(QRectF twips) const;
    QPointF toPixelsF(QPointF twips) const;

    // Point sizes are taken at 96 dots per inch whatever the screen says, so texts fit their
    // twips-sized controls on every display.
    int fontPixels(double points) const;

private:
    double zoom_;
};

} // namespace forms
