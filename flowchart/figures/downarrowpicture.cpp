// SPDX-License-Identifier: MIT
#include "downarrowpicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double ShaftWidth = 64;
constexpr double HeadTop = 300;
constexpr double Tip = 450;

} // namespace

void DownArrowPicture::paint(QPainter &painter) const
{
    const double width = naturalSize().width();
    const double middle = width / 2;
    QPainterPath arrow;
    // With the natural width of 192, the shaft spans x 64 to 128 under the middle at 96.
    arrow.addRect(QRectF(middle - ShaftWidth / 2, 0, ShaftWidth, HeadTop));
    QPainterPath head(QPointF(0, HeadTop));
    head.lineTo(width, HeadTop);
    head.lineTo(middle, Tip);
    head.closeSubpath();
    // Uniting shaft and head gives one outline, so no seam shows where they meet at y 300.
    painter.fillPath(arrow.united(head), QColor(0, 0, 255));
}
