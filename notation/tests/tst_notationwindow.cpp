// SPDX-License-Identifier: MIT
// Mossan on real widgets: the window as described, the hidden value that "表示" reveals, the
// tool tips that name the mantissa and the exponent, at 100 % and zoomed, and what a screen reader
// finds in the window and hears of the value.
#include "accessibilitytesting.h"
#include "commandbutton.h"
#include "demotest.h"
#include "formtesting.h"
#include "label.h"
#include "listeningreader.h"
#include "notationwindow.h"
#include "testcolours.h"
#include "windowprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QToolTip>

#include <memory>

using forms::pressZoomKey;
using forms::showAndWait;
using forms::WindowProbe;

using namespace testcolours;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The filter sees the watched widget's events from here on. Qt removes it when the counter is
    // destroyed, so a counter local to a test needs no clean-up.
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

// Every test function, and every data row of one, gets a window of its own: init() builds it and
// cleanup() destroys it, so a revealed value or a changed zoom never reaches the next run. The
// functions ending in _data supply the rows, and their column names and types must match what the
// test fetches with QFETCH.
class NotationWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAsDescribed_data();
    void windowAsDescribed();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void valueIsHiddenUntilShowIsClicked();
    void valueIsDrawnOnlyAfterTheClick_data();
    void valueIsDrawnOnlyAfterTheClick();
    void secondClickChangesNothing_data();
    void secondClickChangesNothing();
    void toolTipsNameTheParts_data();
    void toolTipsNameTheParts();
    void presenterKeys_data();
    void presenterKeys();
    void paceKeysAreIgnored();
    void controlsAsAScreenReaderReadsThem_data();
    void controlsAsAScreenReaderReadsThem();
    void everyShownElementIsNamed();
    void everyShownElementIsNamedOnceTheValueShows();
    void showSaysTheValueAtEachClick();
    void windowIsAWindowNamedByItsCaption();

private:
    // A click on "表示" as the window system delivers it: at the button's place in the window.
    void clickShow() { forms::clickAt(*window_, Command1->twipsGeometry().center()); }
    int textPixelsOfTheValue()
    {
        // No other control overlaps Label3's rectangle, so text-coloured pixels found in it belong
        // to the value. Its twips are whole numbers, so toRect() rounds nothing away.
        return WindowProbe(*window_).countColour(Label3->twipsGeometry().toRect(), Text,
                                                 TextTolerance);
    }

    // Owns the window. The two pointers below lead to its controls, so they are valid only from
    // init() to cleanup().
    std::unique_ptr<NotationWindow> window_;
    forms::Label *Label3 = nullptr;
    forms::CommandButton *Command1 = nullptr;
};

void NotationWindowTest::init()
{
    window_ = std::make_unique<NotationWindow>();
    FIND_CONTROL(Label3, *window_, "Label3");
    FIND_CONTROL(Command1, *window_, "Command1");
}

void NotationWindowTest::cleanup()
{
    // The tool tip belongs to the application, not to the window, so destroying the window is not
    // relied on to remove it.
    QToolTip::hideText();
    window_.reset();
}

void NotationWindowTest::windowAsDescribed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("clientPixels");
    QTest::addColumn<int>("fontPixels");
    // Fifteen twips make one pixel at 100 %: 4680 / 15 = 312 and 3195 / 15 = 213. The font's 21.75
    // points at 96 dots per inch are 21.75 * 96 / 72 = 29 pixels. At 200 % each figure doubles.
    QTest::newRow("100 %") << 1.0 << QSize(312, 213) << 29;
    QTest::newRow("200 %") << 2.0 << QSize(624, 426) << 58;
}

void NotationWindowTest::windowAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QSize, clientPixels);
    QFETCH(int, fontPixels);
    NotationWindow &window = *window_;
    window.setZoom(zoom);
    QCOMPARE(window.caption(), QStringLiteral("Mossan"));
    QCOMPARE(window.clientTwips(), QSize(4680, 3195));
    // Read straight after setZoom() on a window that was never shown, so the resize must not wait
    // for the event loop.
    QCOMPARE(window.size(), clientPixels);
    QCOMPARE(window.font().family(), QStringLiteral("宋体"));
    QCOMPARE(window.font().pixelSize(), fontPixels);
}

void NotationWindowTest::controlsAsDescribed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QString>("toolTip");
    // The four controls at 100 % and again at 200 %.
    const auto rows = [](const char *row, const char *name, const char *caption,
                         const QRectF &twips, const char *toolTip) {
        forms::addZoomRows(row, {1.0, 2.0}, QString::fromLatin1(name), QString::fromUtf8(caption),
                           twips, QString::fromUtf8(toolTip));
    };
    rows("mantissa", "Label1", "0.123", QRectF(360, 600, 1215, 615), "尾数");
    rows("exponent", "Label2", "E4", QRectF(1560, 600, 855, 615), "指数");
    rows("value", "Label3", "1230", QRectF(360, 2400, 1095, 495), "");
    rows("show button", "Command1", "表示", QRectF(2040, 1560, 1815, 495), "");
}

void NotationWindowTest::controlsAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRectF, twips);
    QFETCH(QString, toolTip);
    NotationWindow &window = *window_;
    window.setZoom(zoom);
    QWidget *widget = nullptr;
    FIND_CONTROL(widget, window, name);
    QCOMPARE(widget->property("text").toString(), caption);
    // Twips stay as described; the pixels grow with the zoom.
    QVERIFY(forms::isPlacedAt(*widget, twips));
    QCOMPARE(widget->toolTip(), toolTip);
    // Every control shows the window's font, 21.75 pt: 29 pixels at 100 %.
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    QCOMPARE(widget->font().pixelSize(), qRound(29 * zoom));
}

void NotationWindowTest::valueIsHiddenUntilShowIsClicked()
{
    NotationWindow &window = *window_;
    forms::Label *value = Label3;
    // Installed before show(), so a paint of the very first frame would count too.
    const PaintCounter valuePaints(value);
    window.show();
    // Hidden before the window first appears, so it is never drawn.
    QVERIFY(!value->isShown());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!value->isVisible());
    // The zero means something only now: before the window is exposed there is nothing to paint.
    QCOMPARE(valuePaints.count, 0);

    clickShow();
    QVERIFY(value->isShown());
    // Showing the label only schedules a paint, which comes from the event loop, so the test waits
    // for it.
    QTRY_VERIFY(valuePaints.count > 0);

    clickShow();
    QVERIFY(value->isShown());
    QVERIFY(value->isVisible());
}

void NotationWindowTest::valueIsDrawnOnlyAfterTheClick_data()
{
    forms::addZoomKeyRows();
}

void NotationWindowTest::valueIsDrawnOnlyAfterTheClick()
{
    QFETCH(int, zoomInPresses);
    QFETCH(double, zoom);
    NotationWindow &window = *window_;
    QVERIFY(showAndWait(window));
    QVERIFY(pressZoomKey(window, Qt::Key_Plus, zoomInPresses));
    QCOMPARE(window.zoom(), zoom);
    // QSize rounds each side after multiplying: at a zoom of 1.25, 312 x 213 becomes 390 x 266,
    // from 266.25.
    QCOMPARE(WindowProbe(window).size(), QSize(312, 213) * zoom);
    // Zooming must not reveal the value; with zero established here, pixels found later are due to
    // the click.
    QCOMPARE(textPixelsOfTheValue(), 0);
    clickShow();
    QTRY_VERIFY(textPixelsOfTheValue() > 0);
}

void NotationWindowTest::secondClickChangesNothing_data()
{
    // addZoomRows() needs this column declared first, unlike addZoomKeyRows(), which is called
    // above with no columns declared.
    QTest::addColumn<double>("zoom");
    forms::addZoomRows("second click", {1.0, 2.0});
}

void NotationWindowTest::secondClickChangesNothing()
{
    QFETCH(double, zoom);
    NotationWindow &window = *window_;
    QVERIFY(showAndWait(window));
    window.setZoom(zoom);
    clickShow();
    const QImage afterFirst = WindowProbe(window).image();
    // Without this check two pictures that both lack the value would be equal, and the test would
    // pass.
    QVERIFY(textPixelsOfTheValue() > 0);
    clickShow();
    QCOMPARE(WindowProbe(window).image(), afterFirst);
}

void NotationWindowTest::toolTipsNameTheParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("mantissa") << QStringLiteral("Label1") << "尾数";
    QTest::newRow("exponent") << QStringLiteral("Label2") << "指数";
}

// When the pointer has rested on a label, Qt asks the label for its tool tip with a help event.
// Sent here directly, so the test needs neither the real pointer nor an active window, which
// other windows on the same display could take away.
void NotationWindowTest::toolTipsNameTheParts()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    NotationWindow &window = *window_;
    QVERIFY(showAndWait(window));
    forms::Label *label = nullptr;
    FIND_CONTROL(label, window, name);
    const QPoint centre = label->rect().center();
    QHelpEvent rest(QEvent::ToolTip, centre, label->mapToGlobal(centre));
    // sendEvent() returns after the label has handled the event, so the tip can be read on the
    // next line, and the event may live on the stack.
    QApplication::sendEvent(label, &rest);
    QCOMPARE(QToolTip::text(), toolTip);
    QVERIFY(QToolTip::isVisible());
}

void NotationWindowTest::presenterKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("showClicks");
    QTest::addColumn<bool>("valueShown");
    // NotationWindow names Command1 as the presenter's next step, so Page Down counts as one click
    // of it and shows the value.
    QTest::newRow("Page Down presses 表示") << int(Qt::Key_PageDown) << 1 << true;
    QTest::newRow("Page Up has nothing to go back to") << int(Qt::Key_PageUp) << 0 << false;
}

void NotationWindowTest::presenterKeys()
{
    QFETCH(int, key);
    QFETCH(int, showClicks);
    QFETCH(bool, valueShown);
    QVERIFY(showAndWait(*window_));
    QSignalSpy clicks(Command1, &forms::CommandButton::clicked);
    QVERIFY(forms::pressKey(*window_, Qt::Key(key)));
    QCOMPARE(clicks.count(), showClicks);
    QCOMPARE(Label3->isShown(), valueShown);
    // The label's state changes with the click, its pixels with the next paint, hence the retry.
    // For Page Up the expected false already holds on the first look.
    QTRY_COMPARE(textPixelsOfTheValue() > 0, valueShown);
}

void NotationWindowTest::paceKeysAreIgnored()
{
    QVERIFY(showAndWait(*window_));
    // Two presses, on a window that has no slow motion: neither the pace nor the title may change.
    QVERIFY(forms::pressKey(*window_, Qt::ControlModifier | Qt::Key_BracketLeft, 2));
    QVERIFY(!window_->hasSlowMotion());
    QCOMPARE(window_->pace(), 1.0);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Mossan"));
}

void NotationWindowTest::controlsAsAScreenReaderReadsThem_data()
{
    using forms::Reading;
    QTest::addColumn<Reading>("reading");
    QTest::newRow("mantissa") << Reading{"Label1", QAccessible::StaticText, "0.123", "尾数"};
    QTest::newRow("exponent") << Reading{"Label2", QAccessible::StaticText, "E4", "指数"};
    // The value and the button have no tool tip, so the last field, which holds the tool tip's
    // text in the rows above, keeps its default. Nothing is clicked in this test, so the value is
    // read while its label is still hidden.
    QTest::newRow("value") << Reading{"Label3", QAccessible::StaticText, "1230"};
    QTest::newRow("表示 button") << Reading{"Command1", QAccessible::Button, "表示"};
}

void NotationWindowTest::controlsAsAScreenReaderReadsThem()
{
    QFETCH(forms::Reading, reading);
    QVERIFY(showAndWait(*window_));
    QVERIFY(forms::isReadAs(*window_, reading));
}

void NotationWindowTest::everyShownElementIsNamed()
{
    QVERIFY(showAndWait(*window_));
    QVERIFY(forms::everyShownElementIsNamed(*window_));
}

void NotationWindowTest::everyShownElementIsNamedOnceTheValueShows()
{
    QVERIFY(showAndWait(*window_));
    clickShow();
    // Makes sure that the click brought the label among the shown elements; otherwise the check
    // below would cover only what the previous test covers.
    QVERIFY(forms::shownElements(*window_).contains(QAccessible::queryAccessibleInterface(Label3)));
    QVERIFY(forms::everyShownElementIsNamed(*window_));
}

// Each click returns to the event loop before the next, as a person's clicks do.
void NotationWindowTest::showSaysTheValueAtEachClick()
{
    QVERIFY(forms::showAndWait(*window_));
    LISTEN_AS_A_SCREEN_READER(reader);
    clickShow();
    QCoreApplication::processEvents();
    QCOMPARE(reader.said(), QStringList{"1230"});
    clickShow();
    QCoreApplication::processEvents();
    // said() keeps what it heard before, so the second click adds a second entry although the
    // label was already shown.
    QCOMPARE(reader.said(), QStringList({"1230", "1230"}));
}

void NotationWindowTest::windowIsAWindowNamedByItsCaption()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Mossan"));
}

DEMO_TEST_MAIN(NotationWindowTest)
#include "tst_notationwindow.moc"
