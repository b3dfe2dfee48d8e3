// SPDX-License-Identifier: MIT
// What the tests of every window do with it as a person would: open it, click it at a place
// given in twips, and press its zoom keys; finding its controls; whether an edge it draws is
// sharp at the screen's resolution; and the rows of a test at several zooms.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTest>
#include <Qt>

#include <initializer_list>
#include <type_traits>

// Sets pointer to the control of that object name, of the pointer's type, in the window; when
// there is none, the running test fails with the control's name and ends there.
#define FIND_CONTROL(pointer, window, name)                                                        \
    do {                                                                                           \
        (pointer) = (window).findChild<std::remove_reference_t<decltype(*(pointer))> *>(name);     \
        QVERIFY2((pointer) != nullptr,                                                             \
                 qPrintable(QStringLiteral("the window has no control named %1").arg(name)));      \
    } while (false)

class QAbstractButton;
class QTestData;
class QWidget;

namespace forms {

class Form;
class ListBox;
class WindowProbe;

// Shows the window and waits until it is on screen; false if it never gets there.
[[nodiscard]] bool showAndWait(Form &window);

// Makes the window the active one and waits for that; false if it never becomes active. Keys go
// to the active window, and without a window manager nobody else activates it.
[[nodiscard]] bool activateAndWait(Form &window);

// Gives the control of the window the keyboard focus, the window made the active one first, and
// waits for it; false if the focus never gets there.
[[nodiscard]] bool focusOn(Form &window, QWidget &control);

// A left click as the window system delivers it: to whatever lies at that point of the window,
// and not at all while a modal window blocks it.
void clickAt(Form &window, QPointF twips);

// A left click straight on the button, with no event processing after it, so that what a
// recorder writes down ends with what the click ran.
void click(QAbstractButton *button);

// A key pressed on the active window the given number of times, as a person types it: to the
// control with the keyboard focus, if any; false if the window could not be activated. Pressing
// no key leaves the window as it is.
[[nodiscard]] bool pressKey(Form &window, QKeyCombination key, int times = 1);
// Ctrl with the key, likewise.
[[nodiscard]] bool pressZoomKey(Form &window, Qt::Key key, int times = 1);

// Whether a control sits where its window's description puts it: its twips as given, and the
// pixels that make at its window's zoom, 15 twips a pixel at 100 %, each edge on the nearest
// pixel. A mismatch is reported as a
// failed comparison of the running test.
[[nodiscard]] bool isPlacedAt(const QWidget &control, const QRectF &twips);

// An edge a window draws: a point of it in twips, the direction into what it bounds (one of the
// four), and the colours on either side.
struct Edge
{
    QPointF twips;
    QPoint inward;
    QColor outside;
    QColor inside;
};

// Whether a grab of the window shows the edge where its twips put it, sharp to a device pixel:
// its two colours on the device pixels nearest to it wholly either side. Drawn at a lower
// resolution and scaled up, an edge that falls inside a pixel is smeared or off by a device
// pixel. A mismatch is reported as a failed comparison of the running test.
[[nodiscard]] bool isSharpAt(Form &window, const Edge &edge);

// Where a row of the list is drawn now, in its window's pixels.
QRect rowInWindow(const ListBox &list, int row);

// How many device pixels of the probe show the list's highlight colour, as the style shades it:
// in a rectangle of the window's logical pixels, or in one of the list's rows.
int highlightedPixels(const WindowProbe &probe, const ListBox &list, const QRect &pixels);
int highlightedPixelsOfRow(const WindowProbe &probe, const ListBox &list, int row);

// A click, or Ctrl/Shift with a key, queued as a person's input is queued while the window is
// busy: it is handled at the next event pump, or after the busy handler returns.
void postClick(QWidget *control);
void postKey(QWidget *window, QKeyCombination key);

// The columns zoomInPresses and zoom, with a row at 100 % and a row at 200 % reached the way a
// teacher reaches it, Ctrl++ three times.
void addZoomKeyRows();

// A row of a data table whose first column is the zoom, named after the case and the zoom:
// "Label1 at 200 %".
QTestData &newZoomRow(const char *name, double zoom);

// The same row at each of the zooms: the zoom first, then the values.
template <typename... Values>
void addZoomRows(const char *name, std::initializer_list<double> zooms, const Values &...values)
{
    for (const double zoom : zooms)
        (newZoomRow(name, zoom) << ... << values);
}

} // namespace forms

Q_DECLARE_METATYPE(forms::Edge)
