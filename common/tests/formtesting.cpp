// SPDX-License-Identifier: MIT
#include "formtesting.h"

#include "control.h"
#include "form.h"
#include "listbox.h"
#include "testcolours.h"
#include "windowprobe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace forms {

// Drives a window as a test needs it and checks what comes of it: it shows and activates the
// window, sends clicks and keys, and compares the controls' places and the painted colours. The
// click and press helpers deliver their input before they return, while the post helpers only
// queue it for the next event loop or pump to handle. A helper that returns bool gives false when
// a wait runs out or a check fails, so its result must be looked at.
bool showAndWait(Form &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool activateAndWait(Form &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool focusOn(Form &window, QWidget &control)
{
    // A control takes the focus only in an active window, so without this the wait below could run
    // out.
    if (!activateAndWait(window))
        return false;
    control.setFocus();
    return QTest::qWaitFor([&control] { return control.hasFocus(); });
}

void clickAt(Form &window, QPointF twips)
{
    // Sent to the native window, so Qt finds the control under the point as for a real click. The
    // handle exists only once the window has been created natively, so show it first.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window.scale().toPixels(twips));
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

bool isPlacedAt(const QWidget &control, const QRectF &twips)
{
    // Casts across from one base to the other in a class such as PictureBox; null for a widget
    // that is not a Control.
    const auto *placed = dynamic_cast<const Control *>(&control);
    if (!QTest::qVerify(placed != nullptr, "control is a Control", "", __FILE__, __LINE__))
        return false;
    if (!QTest::qCompare(placed->twipsGeometry(), twips, "twipsGeometry()", "twips", __FILE__,
                         __LINE__)) {
        return false;
    }
    // Each edge falls on the nearest pixel, so that neighbours stay joined at every zoom.
    const double pixelsPerTwip = placed->form()->zoom() / 15;
    const auto edge = [pixelsPerTwip](double twips) {
        return qRound(twips * pixelsPerTwip);
    };
    // Edges are rounded, not the width: at zoom 1, twips 100 to 200 give 6.67 and 13.33, so edges
    // 7 and 13 and a width of 6, where the width alone would round to 7. The - 1 is there because
    // a QRect made from two points includes the second.
    const QRect pixels(QPoint(edge(twips.left()), edge(twips.top())),
                       QPoint(edge(twips.right()) - 1, edge(twips.bottom()) - 1));
    return QTest::qCompare(control.geometry(), pixels, "geometry()", "pixels", __FILE__, __LINE__);
}

bool isSharpAt(Form &window, const Edge &edge)
{
    const WindowProbe::Sides sides =
        WindowProbe(window).acrossEdge(window.scale().toPixelsF(edge.twips), edge.inward);
    return QTest::qCompare(sides.outside, edge.outside, "outside", "edge.outside", __FILE__,
                           __LINE__) &&
           QTest::qCompare(sides.inside, edge.inside, "inside", "edge.inside", __FILE__, __LINE__);
}

QRect rowInWindow(const ListBox &list, int row)
{
    // Relative to the viewport, so it follows scrolling; the corner is then mapped into the form's
    // coordinates, and the size stays as it is.
    const QRect inViewport = list.visualItemRect(list.item(row));
    return QRect(list.viewport()->mapTo(list.form(), inViewport.topLeft()), inViewport.size());
}

int highlightedPixels(const WindowProbe &probe, const ListBox &list, const QRect &pixels)
{
    return probe.countColourInPixels(pixels, list.palette().color(QPalette::Highlight),
                                     testcolours::ShadeTolerance);
}

int highlightedPixelsOfRow(const WindowProbe &probe, const ListBox &list, int row)
{
    return highlightedPixels(probe, list, rowInWindow(list, row));
}

void postClick(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    // The event queue takes ownership of a posted event, so it must come from new and is not
    // deleted here.
    QCoreApplication::postEvent(control,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // The release names the left button as its cause but none as held, since the held buttons are
    // those after the event.
    QCoreApplication::postEvent(control,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget *window, QKeyCombination key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Posted straight to the given widget, whichever child has the focus.
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(type, key.key(), key.keyboardModifiers()));
    }
}

bool pressKey(Form &window, QKeyCombination key, int times)
{
    // Zero presses succeed without activating the window, which suits a data row that stays at 100
    // %.
    if (times > 0 && !activateAndWait(window))
        return false;
    // Chosen once, so every press goes to the same widget even if an earlier one moves the focus.
    QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
    for (int press = 0; press < times; ++press)
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    return true;
}

bool pressZoomKey(Form &window, Qt::Key key, int times)
{
    return pressKey(window, Qt::ControlModifier | key, times);
}

void addZoomKeyRows()
{
    // Columns come before rows, and each row streams its values in this order: the presses to
    // make, then the zoom expected after them.
    QTest::addColumn<int>("zoomInPresses");
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 0 << 1.0;
    QTest::newRow("200 %, Ctrl++ three times") << 3 << 2.0;
}

QTestData &newZoomRow(const char *name, double zoom)
{
    // The zoom must be the table's first column; the caller streams the remaining values into the
    // returned row. Rounding gives %d its int and keeps a product just under a whole number from
    // losing one per cent: 1.25 reads "at 125 %".
    return QTest::addRow("%s at %d %%", name, qRound(zoom * 100)) << zoom;
}

} // namespace forms
