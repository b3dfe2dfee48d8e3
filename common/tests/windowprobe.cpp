// SPDX-License-Identifier: MIT
#include "windowprobe.h"

#include "form.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A coordinate in device pixels, rid of the rounding errors of the twips it came from, so that
// an edge that falls on a pixel's border is taken to fall there.
double snapped(double devicePixels)
{
    return std::round(devicePixels * 1e6) / 1e6;
}

} // namespace

WindowProbe::WindowProbe(Form &window)
    : WindowProbe(window, window.grab().toImage())
{}

WindowProbe WindowProbe::onScreen(Form &window)
{
    // The offscreen platform shows a window as its backing store holds it, but its own grab
    // keeps only the window's logical size of the device pixels; so the store is read whole.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && window.backingStore()) {
        if (const auto *store = dynamic_cast<const QImage *>(window.backingStore()->paintDevice()))
            return WindowProbe(window, store->copy());
    }
    return WindowProbe(window, window.screen()->grabWindow(window.winId()).toImage());
}

// The grab's device pixel ratio says how many of its pixels make one of the window's.
WindowProbe::WindowProbe(Form &window, const QImage &grab)
    : window_(window)
    , image_(grab.convertToFormat(QImage::Format_RGB32))
    , ratio_(grab.devicePixelRatio())
    , size_(qRound(grab.width() / ratio_), qRound(grab.height() / ratio_))
{}

QImage WindowProbe::copy(const QRect &pixels) const
{
    return image_.copy(toImage(pixels));
}

QColor WindowProbe::colourAt(QPoint twips) const
{
    const QPoint pixel = window_.scale().toPixels(QPointF(twips));
    return colourAtPixel(QPointF(pixel) + QPointF(0.5, 0.5));
}

QColor WindowProbe::colourAtPixel(QPointF pixels) const
{
    return image_.pixelColor(int(std::floor(snapped(pixels.x() * ratio_))),
                             int(std::floor(snapped(pixels.y() * ratio_))));
}

int WindowProbe::countColour(const QRect &twips, QColor colour, int tolerance) const
{
    return countColourInPixels(toPixels(twips), colour, tolerance);
}

int WindowProbe::countColour(QColor colour, int tolerance) const
{
    return countColourInPixels(QRect(QPoint(0, 0), size_), colour, tolerance);
}

int WindowProbe::countColourInPixels(const QRect &pixels, QColor colour, int tolerance) const
{
    const QRect area = toImage(pixels) & image_.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image_.pixelColor(x, y), colour, tolerance))
                ++count;
        }
    }
    return count;
}

int WindowProbe::area(const QRect &twips) const
{
    return areaInPixels(toPixels(twips));
}

int WindowProbe::areaInPixels(const QRect &pixels) const
{
    const QRect area = toImage(pixels) & image_.rect();
    return area.width() * area.height();
}

WindowProbe::Sides WindowProbe::acrossEdge(QPointF pixels, QPoint inward) const
{
    const QPointF at(snapped(pixels.x() * ratio_), snapped(pixels.y() * ratio_));
    const QPoint on(int(std::floor(at.x())), int(std::floor(at.y())));
    // Along inward, the last device pixel that ends before the edge and the first that starts
    // after it; across it, the pixel the point lies in.
    QPoint before = on;
    QPoint after = on;
    if (inward.x() != 0) {
        before.setX(int(std::floor(at.x())) - 1);
        after.setX(int(std::ceil(at.x())));
    } else {
        before.setY(int(std::floor(at.y())) - 1);
        after.setY(int(std::ceil(at.y())));
    }
    const QColor first = image_.pixelColor(before);
    const QColor second = image_.pixelColor(after);
    if (inward.x() + inward.y() > 0)
        return {first, second};
    return {second, first};
}

// The device pixels that lie wholly inside the rectangle. At a ratio such as 1.5 an edge between
// two logical pixels can run through the middle of a device pixel, which Qt gives to either side
// as it rounds; such a pixel belongs to neither.
QRect WindowProbe::toImage(const QRect &pixels) const
{
    const auto start = [this](int pixel) {
        return int(std::ceil(snapped(pixel * ratio_)));
    };
    const auto end = [this](int pixel) {
        return int(std::floor(snapped(pixel * ratio_)));
    };
    return QRect(QPoint(start(pixels.left()), start(pixels.top())),
                 QPoint(end(pixels.right() + 1) - 1, end(pixels.bottom() + 1) - 1));
}

QRect WindowProbe::toPixels(const QRect &twips) const
{
    return window_.scale().toPixels(QRectF(twips));
}

} // namespace forms
