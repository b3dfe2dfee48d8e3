// SPDX-License-Identifier: MIT
// Looks at a window the way a person would: a grab of it at the full resolution of the screen,
// read at points and in areas given in twips or in the window's logical pixels, so that every
// check means the same at any device pixel ratio (QT_SCALE_FACTOR, or the desktop's scaling).
//
// A logical pixel is read at its middle. Counts are of the grab's own device pixels that lie
// wholly inside an area, so that nothing drawn smaller than a logical pixel escapes them; area()
// counts all of them, as a count comes out for an area that is all of one colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace forms {

class Form;

class WindowProbe
{
public:
    // Grabs the window as it draws itself now: every widget painted afresh from its state.
    explicit WindowProbe(Form &window);
    // What the window system shows of the window at this moment: only what has been painted and
    // flushed, so a change that was never drawn does not show.
    static WindowProbe onScreen(Form &window);

    // The grab's size in the window's logical pixels, and how many device pixels each way the
    // screen gives every one of them.
    QSize size() const { return size_; }
    double devicePixelRatio() const { return ratio_; }
    // The grab at the screen's resolution.
    QImage image() const { return image_; }
    // The device pixels under a rectangle of the window's logical pixels; two such copies are
    // alike only when they are alike to the last device pixel.
    QImage copy(const QRect &pixels) const;

    QColor colourAt(QPoint twips) const;
    // The device pixel under a point of the window's logical pixels.
    QColor colourAtPixel(QPointF pixels) const;

    // How many device pixels inside the twips rectangle have this colour, each channel within
    // tolerance.
    int countColour(const QRect &twips, QColor colour, int tolerance = 0) const;
    int countColour(QColor colour, int tolerance = 0) const;
    // The same inside a rectangle of the window's logical pixels (as a widget's geometry gives it).
    int countColourInPixels(const QRect &pixels, QColor colour, int tolerance = 0) const;
    int area(const QRect &twips) const;
    int areaInPixels(const QRect &pixels) const;

    // The colours either side of a straight edge that runs through a point of the window's
    // logical pixels, at right angles to inward (one of the four directions): the nearest device
    // pixels wholly outside it and wholly inside it. Drawn at the screen's resolution they are
    // the colours of the two sides, with at most the one device pixel the edge crosses between
    // them; an edge drawn at a lower resolution and scaled up is smeared or misplaced over more.
    struct Sides
    {
        QColor outside;
        QColor inside;
    };
    Sides acrossEdge(QPointF pixels, QPoint inward) const;

private:
    WindowProbe(Form &window, const QImage &grab);
    QRect toImage(const QRect &pixels) const;
    QRect toPixels(const QRect &twips) const;

    const Form &window_;
    QImage image_;
    double ratio_;
    QSize size_;
};

} // namespace forms
