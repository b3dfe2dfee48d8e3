// Looks at a window the way a person would: a grab of it, read at points given in twips.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPixmap;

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

    QImage image() const { return image_; }
    QColor colourAt(QPoint twips) const;
    // How many pixels inside the twips rectangle have this colour, each channel within tolerance.
    int countColour(const QRect &twips, QColor colour, int tolerance = 0) const;
    int countColour(QColor colour, int tolerance = 0) const;
    // The same inside a rectangle of the window's pixels (as a widget's geometry gives it).
    int countColourInPixels(const QRect &pixels, QColor colour, int tolerance = 0) const;

private:
    WindowProbe(Form &window, const QPixmap &grab);
    QRect toImage(const QRect &twips) const;

    const Form &window_;
    QImage image_;
};

} // namespace forms
