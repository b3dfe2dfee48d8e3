#include "windowprobe.h"

#include "form.h"

#include <QPixmap>
#include <QScreen>

#include <cstdlib>

namespace forms {

namespace {

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

WindowProbe::WindowProbe(Form &window)
    : WindowProbe(window, window.grab())
{}

WindowProbe WindowProbe::onScreen(Form &window)
{
    return WindowProbe(window, window.screen()->grabWindow(window.winId()));
}

WindowProbe::WindowProbe(Form &window, const QPixmap &grab)
    : window_(window)
{
    image_ = grab.toImage().convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(1.0);
    // Pixels of the grab per logical pixel of the window.
    const double ratio = grab.devicePixelRatio();
    if (ratio != 1.0)
        image_ = image_.scaled(qRound(image_.width() / ratio), qRound(image_.height() / ratio));
}

QColor WindowProbe::colourAt(QPoint twips) const
{
    return image_.pixelColor(window_.scale().toPixels(QPointF(twips)));
}

int WindowProbe::countColour(const QRect &twips, QColor colour, int tolerance) const
{
    return countColourInPixels(toImage(twips), colour, tolerance);
}

int WindowProbe::countColourInPixels(const QRect &pixels, QColor colour, int tolerance) const
{
    const QRect area = pixels & image_.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image_.pixelColor(x, y), colour, tolerance))
                ++count;
        }
    }
    return count;
}

int WindowProbe::countColour(QColor colour, int tolerance) const
{
    return countColour(QRect(QPoint(0, 0), window_.clientTwips()), colour, tolerance);
}

QRect WindowProbe::toImage(const QRect &twips) const
{
    return window_.scale().toPixels(QRectF(twips));
}

} // namespace forms
