// SPDX-License-Identifier: MIT
// The window of the forms layer: load() once before the first show, clicks on its own surface
// only, twips as pixels, a client area of the same logical size at every device pixel ratio, and
// the live zoom by keys and by the wheel.
#include "commandbutton.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "label.h"
#include "listbox.h"
#include "sampleform.h"
#include "slowmotionform.h"
#include "timer.h"
#include "windowprobe.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWindow>

using namespace forms;

// Checks a window by building one inside each test, changing it through its calls, keys, clicks or
// wheel, and comparing what it then reports. No test leaves data for another. Qt Test runs a
// function ending in _data first and then calls the function of the same name once per row, with
// fresh objects each time. Tests that send input or look at the screen first wait for the window
// to be shown; those on plain geometry, pace and signals do not need it. The pixel numbers rest on
// 15 twips to a pixel at zoom 1.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void loadRunsOnceBeforeFirstShow();
    void windowClickOnlyOnItsOwnSurface_data();
    void windowClickOnlyOnItsOwnSurface();
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void clientAreaKeepsItsLogicalSizeAtEveryDevicePixelRatio_data();
    void clientAreaKeepsItsLogicalSizeAtEveryDevicePixelRatio();
    void keysZoomTheWindow_data();
    void keysZoomTheWindow();
    void wheelWithCtrlZooms_data();
    void wheelWithCtrlZooms();
    void zoomKeepsTwipsAndTopLeft();
    void paceKeysSlowTheWindowDown_data();
    void paceKeysSlowTheWindowDown();
    void windowWithoutSlowMotionIgnoresThePaceKeys();
    void timersFollowTheWindowsPace();
    void changesOfZoomAndPaceAreAnnounced();
};

// Three moments matter here: after construction the count is still 0, after the first show it is
// 1, and hiding and showing again must leave it at 1. The flags recorded inside the load step show
// that it ran with the controls in place but before the window became visible.
void FormTest::loadRunsOnceBeforeFirstShow()
{
    SampleForm form;
    QCOMPARE(form.loads, 0);
    QVERIFY(showAndWait(form));
    QCOMPARE(form.loads, 1);
    QVERIFY(form.controlsExistedAtLoad);
    QVERIFY(!form.shownAtLoad);
    form.hide();
    form.show();
    QCOMPARE(form.loads, 1);
}

void FormTest::windowClickOnlyOnItsOwnSurface_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("hideLabel");
    QTest::addColumn<int>("windowClicks");
    QTest::newRow("window surface") << QPoint(300, 2400) << false << 1;
    QTest::newRow("label") << QPoint(900, 450) << false << 0;
    // The same point as the row above, with the label hidden. A hidden control must not swallow
    // the click, so it falls through to the window and counts once.
    QTest::newRow("hidden label is not there") << QPoint(900, 450) << true << 1;
    QTest::newRow("button") << QPoint(3600, 525) << false << 0;
    QTest::newRow("text box") << QPoint(900, 1400) << false << 0;
    QTest::newRow("list box") << QPoint(4000, 1800) << false << 0;
    QTest::newRow("picture box") << QPoint(900, 3300) << false << 0;
}

void FormTest::windowClickOnlyOnItsOwnSurface()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, hideLabel);
    QFETCH(int, windowClicks);
    SampleForm form;
    // Set before the window is shown, so the label is already absent or present when the click
    // arrives.
    form.label->setShown(!hideLabel);
    QVERIFY(showAndWait(form));
    QSignalSpy clicks(&form, &Form::clicked);
    clickAt(form, twips);
    QCOMPARE(clicks.count(), windowClicks);
}

void FormTest::twipsBecomePixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("clientPixels");
    QTest::addColumn<QRect>("buttonPixels");
    QTest::newRow("15 twips a pixel") << 1.0 << QSize(400, 300) << QRect(200, 20, 80, 30);
    QTest::newRow("twice as large") << 2.0 << QSize(800, 600) << QRect(400, 40, 160, 60);
}

// The window is never shown: setZoom alone must resize the client area and move the button. The
// button's own twips stay as they were, since pixels are derived from twips and not the other way
// round. At zoom 2 a pixel is 7.5 twips, so 3000 twips become 400 pixels.
void FormTest::twipsBecomePixels()
{
    QFETCH(double, zoom);
    QFETCH(QSize, clientPixels);
    QFETCH(QRect, buttonPixels);
    SampleForm form;
    form.setZoom(zoom);
    QCOMPARE(form.size(), clientPixels);
    QCOMPARE(form.button->geometry(), buttonPixels);
    QCOMPARE(form.button->twipsGeometry(), SampleForm::ButtonTwips);
}

void FormTest::clientAreaKeepsItsLogicalSizeAtEveryDevicePixelRatio_data()
{
    QTest::addColumn<double>("zoom");
    addZoomRows("client area", {1.0, 1.5, 2.0});
}

// On a screen scaled to 150 % or 200 % the window takes the same room on the desktop as at 100 %,
// and the screen gives it as many more device pixels to draw in.
void FormTest::clientAreaKeepsItsLogicalSizeAtEveryDevicePixelRatio()
{
    QFETCH(double, zoom);
    SampleForm form;
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    // 6000 by 4500 twips.
    const QSize logical = QSize(400, 300) * zoom;
    // The logical size must hold in the widget, in its native window and in the probe. Only the
    // grabbed image grows with the device pixel ratio: at zoom 1.5 the logical size is 600 by 450,
    // and with a ratio of 2 the image is 1200 by 900.
    QCOMPARE(form.size(), logical);
    QCOMPARE(form.windowHandle()->size(), logical);
    const WindowProbe probe(form);
    QCOMPARE(probe.devicePixelRatio(), form.windowHandle()->devicePixelRatio());
    QCOMPARE(probe.size(), logical);
    QCOMPARE(probe.image().size(), logical * probe.devicePixelRatio());
}

void FormTest::keysZoomTheWindow_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<double>("zoom");
    QTest::newRow("Ctrl++ three times")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus} << 2.0;
    QTest::newRow("Ctrl+= enlarges too") << QList<int>{Qt::Key_Equal} << 1.25;
    QTest::newRow("Ctrl+- shrinks")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << 1.25;
    QTest::newRow("not below 100 %") << QList<int>{Qt::Key_Minus} << 1.0;
    QTest::newRow("Ctrl+0 returns to 100 %")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 1.0;
    // Round brackets give seven copies of the key; braces would give a list of the two values 7
    // and the key. The steps run 1.25, 1.5, 2, 2.5, 3, so the last two presses push against the
    // upper end.
    QTest::newRow("not above 300 %") << QList<int>(7, Qt::Key_Plus) << 3.0;
}

void FormTest::keysZoomTheWindow()
{
    QFETCH(QList<int>, keys);
    QFETCH(double, zoom);
    SampleForm form;
    QVERIFY(showAndWait(form));
    for (const int key : keys)
        QVERIFY(pressZoomKey(form, Qt::Key(key)));
    QCOMPARE(form.zoom(), zoom);
    QCOMPARE(form.size(), QSize(400, 300) * zoom);
    // Position and size are both scaled, so a control keeps its place relative to the window.
    // Three presses give zoom 2 and the button at 400, 40 with 160 by 60 pixels.
    QCOMPARE(form.button->geometry(), QRect(QPoint(200, 20) * zoom, QSize(80, 30) * zoom));
}

void FormTest::wheelWithCtrlZooms_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::newRow("over the window") << QPoint(300, 2400);
    QTest::newRow("over the list") << QPoint(4000, 1800);
}

// Runs once over bare window and once over the list, because a list handles the wheel itself and
// could keep the event from the window.
void FormTest::wheelWithCtrlZooms()
{
    QFETCH(QPoint, twips);
    SampleForm form;
    for (int row = 0; row < 40; ++row)
        form.list->addItem(QString::number(row));
    QVERIFY(showAndWait(form));
    // The pixel position is worked out anew on each turn, because the zoom changes between turns
    // and the same twips then lie elsewhere. Where childAt finds no control, the window itself is
    // the target. One wheel notch is a delta of 120.
    const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPoint pixels = form.scale().toPixels(QPointF(twips));
        QWidget *target = form.childAt(pixels);
        if (!target)
            target = &form;
        const QPointF at = target->mapFrom(&form, QPointF(pixels));
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 1.25);
    // Up to 1.5 and back to 1.25. The list has 40 rows, so a turn that also scrolled it would show
    // in the scroll bar, which must still stand at 0.
    turn(120, Qt::ControlModifier);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 1.25);
    QCOMPARE(form.list->verticalScrollBar()->value(), 0);
    // Without Ctrl the wheel must leave the zoom alone.
    turn(-120, Qt::NoModifier);
    QCOMPARE(form.zoom(), 1.25);
}

// A move made after zooming still counts in twips. At zoom 1.5 a pixel is 10 twips, so adding 100
// twips moves the label 10 pixels, and a font of 12 pixels becomes 18.
void FormTest::zoomKeepsTwipsAndTopLeft()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    const QPoint topLeft = form.pos();
    form.label->setLeft(615);
    form.setZoom(1.5);
    QCOMPARE(form.pos(), topLeft);
    QCOMPARE(form.label->left(), 615.0f);
    QCOMPARE(form.label->twipsGeometry().x(), 615.0);
    const int before = form.label->x();
    form.label->setLeft(form.label->left() + 100.0f);
    QCOMPARE(form.label->x() - before, 10);
    QCOMPARE(form.label->font().pixelSize(), 18);
}

void FormTest::paceKeysSlowTheWindowDown_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<double>("pace");
    QTest::addColumn<QString>("title");
    const int slower = Qt::Key_BracketLeft;
    const int faster = Qt::Key_BracketRight;
    // The caption alone is the title at full pace; a slower pace adds its percentage. Qt Test
    // stores a plain literal in such a row as a QString read as UTF-8.
    QTest::newRow("no key: full pace, the caption alone") << QList<int>{} << 1.0 << "动画";
    QTest::newRow("Ctrl+[ once") << QList<int>{slower} << 0.5 << "动画 — 慢放 50%";
    QTest::newRow("Ctrl+[ twice") << QList<int>{slower, slower} << 0.25 << "动画 — 慢放 25%";
    QTest::newRow("not below 25 %") << QList<int>(4, slower) << 0.25 << "动画 — 慢放 25%";
    QTest::newRow("Ctrl+] back") << QList<int>{slower, slower, faster} << 0.5 << "动画 — 慢放 50%";
    QTest::newRow("not above full pace") << QList<int>{slower, faster, faster} << 1.0 << "动画";
}

void FormTest::paceKeysSlowTheWindowDown()
{
    QFETCH(QList<int>, keys);
    QFETCH(double, pace);
    QFETCH(QString, title);
    SlowMotionForm form;
    QVERIFY(showAndWait(form));
    for (const int key : keys)
        QVERIFY(pressKey(form, Qt::ControlModifier | Qt::Key(key)));
    QCOMPARE(form.pace(), pace);
    QCOMPARE(form.windowTitle(), title);
    // The suffix belongs to the title bar alone. The caption must come back without it, and the
    // pace keys must not touch the zoom.
    QCOMPARE(form.caption(), QStringLiteral("动画"));
    QCOMPARE(form.zoom(), 1.0);
}

// Neither the key nor a direct setPace may slow a window that has no slow motion, so the pace
// stays 1 and the title stays the bare caption.
void FormTest::windowWithoutSlowMotionIgnoresThePaceKeys()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QVERIFY(pressKey(form, Qt::ControlModifier | Qt::Key_BracketLeft, 2));
    form.setPace(0.5);
    QVERIFY(!form.hasSlowMotion());
    QCOMPARE(form.pace(), 1.0);
    QCOMPARE(form.windowTitle(), QStringLiteral("样例"));
}

// The interval a program sets stays readable as set; the pace only stretches the time used. 800 at
// pace 0.5 gives 1600, and speeding up again restores 800. Nothing waits for a tick here.
void FormTest::timersFollowTheWindowsPace()
{
    SlowMotionForm form;
    form.timer->setInterval(800);
    form.slowDown();
    QCOMPARE(form.timer->pace(), 0.5);
    QCOMPARE(form.timer->interval(), 800);
    QCOMPARE(form.timer->pacedInterval(), 1600);
    form.speedUp();
    QCOMPARE(form.timer->pacedInterval(), 800);
}

// What a demo remembers is saved from these; setting what is already set is no change.
void FormTest::changesOfZoomAndPaceAreAnnounced()
{
    SlowMotionForm form;
    QSignalSpy zooms(&form, &Form::zoomChanged);
    QSignalSpy paces(&form, &Form::paceChanged);
    // The zoom goes from 1 to 1.25 and is announced once; asking for 1.25 again must stay silent.
    form.zoomIn();
    form.setZoom(1.25);
    form.slowDown();
    form.setPace(0.5);
    // 0.3 lies between the paces 0.25 and 0.5 and must cause no signal either, so slowDown
    // accounts for the single announcement, which carries 0.5.
    form.setPace(0.3);
    QCOMPARE(zooms.count(), 1);
    QCOMPARE(zooms.first().first().toDouble(), 1.25);
    QCOMPARE(paces.count(), 1);
    QCOMPARE(paces.first().first().toDouble(), 0.5);
}

DEMO_TEST_MAIN(FormTest)
#include "tst_form.moc"
