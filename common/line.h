// SPDX-License-Identifier: MIT
// A line shape: a segment between two points of its container, in twips, with a colour and a
// width in pixels. It is drawn by its container (a window or a picture box), which clips it.
#pragma once

#include <QColor>
#include <QPoint>

class QPainter;

namespace forms {

class TwipsScale;

class Line
{
public:
    Line(QPoint from, QPoint to, QColor colour, int widthPixels);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    QColor colour() const { return colour_; }
    int widthPixels() const { return widthPixels_; }

    // Draws on a painter that works in the container's pixels.
    void paint(QPainter &painter, const TwipsScale &scale) const;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
    int widthPixels_;
};

} // namespace forms
