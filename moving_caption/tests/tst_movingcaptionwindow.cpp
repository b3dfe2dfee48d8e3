// SPDX-License-Identifier: MIT
// Pelido on real widgets: "右移" moves the caption right, a click on the window's own surface
// moves it left, without bound, and the window clips what has left it; at any zoom. And what a
// screen reader finds in the window, and hears of each move.
#include "accessibilitytesting.h"
#include "commandbutton.h"
#include "demotest.h"
#include "formtesting.h"
#include "label.h"
#include "listeningreader.h"
#include "movingcaptionwindow.h"
#include "testcolours.h"
#include "windowprobe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

using forms::clickAt;
using forms::pressZoomKey;
using forms::showAndWait;
using forms::WindowProbe;

using namespace testcolours;

namespace {

// A point of the window's surface outside the caption's row and the button, in twips.
const QPoint OnTheWindow(300, 1200);
// The row the caption moves along, across the whole window.
const QRect CaptionRow(0, 180, 3705, 285);

} // namespace

// Clicks, keys and zoom act on a fresh window for each data row, and the tests then compare the
// caption's Left in twips, its place in pixels, the pixels drawn and the words announced.
// Positions are given in twips throughout and converted at the current zoom, so the same click
// strings serve at any scale.
class MovingCaptionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as each test function, so a row starts with
    // Left at 615 whatever the previous row did.
    void init();
    void cleanup();
    void windowAsDescribed();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void clicksMoveTheCaption_data();
    void clicksMoveTheCaption();
    void aStepIsTenPixelsAt150Percent_data();
    void aStepIsTenPixelsAt150Percent();
    void captionIsCutOffAtTheLeftEdge_data();
    void captionIsCutOffAtTheLeftEdge();
    void captionLeavesTheWindowAndComesBack_data();
    void captionLeavesTheWindowAndComesBack();
    void presenterKeys_data();
    void presenterKeys();
    void paceKeysAreIgnored();
    void controlsAsAScreenReaderReadsThem_data();
    void controlsAsAScreenReaderReadsThem();
    void everyShownElementIsNamed();
    void eachMoveSaysTheNewLeft_data();
    void eachMoveSaysTheNewLeft();
    void windowIsAWindowNamedByItsCaption();

private:
    // R: a click on "右移"; W: on the window's surface; C: on the caption, wherever it is now.
    void click(const QString &clicks);
    // Counts pixels near the text colour inside a rectangle given in twips. The count grows with
    // the zoom, so compare counts taken at the same zoom.
    int textPixels(const QRect &twips)
    {
        return WindowProbe(*window_).countColour(twips, Text, TextTolerance);
    }
    // The row is fixed to the window and not to the caption, so the picture shows where the
    // caption stands as well as how it is drawn.
    QImage captionRowImage()
    {
        return WindowProbe(*window_).copy(window_->scale().toPixels(QRectF(CaptionRow)));
    }

    // Owns the window under test. The two pointers below refer to controls found in it: init sets
    // them again for each window, and they must not be used after cleanup.
    std::unique_ptr<MovingCaptionWindow> window_;
    forms::Label *Label1 = nullptr;
    forms::CommandButton *Command1 = nullptr;
};

void MovingCaptionWindowTest::init()
{
    window_ = std::make_unique<MovingCaptionWindow>();
    FIND_CONTROL(Label1, *window_, "Label1");
    FIND_CONTROL(Command1, *window_, "Command1");
}

void MovingCaptionWindowTest::cleanup()
{
    window_.reset();
}

// The geometry is read again at each click, so C finds the caption after earlier moves: in "RC" it
// aims at the caption at 715, not at 615. QFAIL leaves just this helper; the calling test runs on,
// though it is already marked as failed.
void MovingCaptionWindowTest::click(const QString &clicks)
{
    for (const QChar c : clicks) {
        if (c == QLatin1Char('R'))
            clickAt(*window_, Command1->twipsGeometry().center());
        else if (c == QLatin1Char('W'))
            clickAt(*window_, OnTheWindow);
        else if (c == QLatin1Char('C'))
            clickAt(*window_, Label1->twipsGeometry().center());
        else
            QFAIL(qPrintable(QStringLiteral("unknown click ") + c));
    }
}

void MovingCaptionWindowTest::windowAsDescribed()
{
    MovingCaptionWindow &window = *window_;
    QCOMPARE(window.caption(), QStringLiteral("可移动的文字"));
    QCOMPARE(window.clientTwips(), QSize(3705, 1455));
    // At 100 % a pixel is 15 twips: 3705 / 15 = 247 and 1455 / 15 = 97.
    QCOMPARE(window.size(), QSize(247, 97));
    QCOMPARE(window.font().family(), QStringLiteral("宋体"));
    QCOMPARE(window.font().pixelSize(), 12);
}

void MovingCaptionWindowTest::controlsAsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRectF>("twips");
    QTest::newRow("caption") << QStringLiteral("Label1") << "移动字幕"
                             << QRectF(615, 180, 1005, 285);
    QTest::newRow("move right") << QStringLiteral("Command1") << "右移"
                                << QRectF(1335, 855, 855, 375);
}

void MovingCaptionWindowTest::controlsAsDescribed()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRectF, twips);
    MovingCaptionWindow &window = *window_;
    QWidget *widget = nullptr;
    FIND_CONTROL(widget, window, name);
    // Read as a Qt property because the widget may be a label or a button, and QWidget itself has
    // no text().
    QCOMPARE(widget->property("text").toString(), caption);
    QVERIFY(forms::isPlacedAt(*widget, twips));
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    QCOMPARE(widget->font().pixelSize(), 12);
}

// The pixel column is Left divided by the twips in a pixel, rounded to the nearest: 15 twips at
// 100 %, 10 at 150 %, 7.5 at 200 % and 5 at 300 %. So 715 gives 47.67 and then 48, and -85 gives
// -5.67 and then -6.
void MovingCaptionWindowTest::clicksMoveTheCaption_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixelLeft");
    QTest::newRow("no click") << 1.0 << "" << 615.0f << 41;
    QTest::newRow("right") << 1.0 << "R" << 715.0f << 48;
    QTest::newRow("right, then back") << 1.0 << "RW" << 615.0f << 41;
    QTest::newRow("left") << 1.0 << "W" << 515.0f << 34;
    QTest::newRow("seven to the left") << 1.0 << "WWWWWWW" << -85.0f << -6;
    QTest::newRow("caption is not the window") << 1.0 << "C" << 615.0f << 41;
    QTest::newRow("caption after moving right") << 1.0 << "RC" << 715.0f << 48;
    // At -85 the caption still reaches to 920 twips, so its centre, about 417, lies inside the
    // window and can be clicked.
    QTest::newRow("caption when cut off") << 1.0 << "WWWWWWWC" << -85.0f << -6;
    QTest::newRow("button twice") << 1.0 << "RR" << 815.0f << 54;
    // Left goes out to 10615 and back. Whole numbers of this size are exact in single precision,
    // so the sum returns to 615 with no drift, and a clamp at the edge would show as a different
    // end value.
    QTest::newRow("far right and back")
        << 1.0 << QString(100, QLatin1Char('R')) + QString(100, QLatin1Char('W')) << 615.0f << 41;
    QTest::newRow("far left and back")
        << 1.0 << QString(100, QLatin1Char('W')) + QString(100, QLatin1Char('R')) << 615.0f << 41;
    // Zoomed, the clicks land where the controls are drawn and Left stays in twips.
    forms::newZoomRow("no click", 1.5) << "" << 615.0f << 62;
    forms::newZoomRow("right", 1.5) << "R" << 715.0f << 72;
    forms::newZoomRow("right, then back", 1.5) << "RW" << 615.0f << 62;
    forms::newZoomRow("left", 1.5) << "W" << 515.0f << 52;
    forms::newZoomRow("caption is not the window", 1.5) << "C" << 615.0f << 62;
    forms::newZoomRow("seven to the left", 2.0) << "WWWWWWW" << -85.0f << -11;
    forms::newZoomRow("caption when cut off", 2.0) << "WWWWWWWC" << -85.0f << -11;
    // 615 / 5 = 123 exactly. The button and the clicked point of the surface stay put, so a
    // hundred clicks on each still land while the caption is out of sight.
    forms::newZoomRow("far right and back", 3.0)
        << QString(100, QLatin1Char('R')) + QString(100, QLatin1Char('W')) << 615.0f << 123;
}

void MovingCaptionWindowTest::clicksMoveTheCaption()
{
    QFETCH(double, zoom);
    QFETCH(QString, clicks);
    QFETCH(float, left);
    QFETCH(int, pixelLeft);
    MovingCaptionWindow &window = *window_;
    QVERIFY(showAndWait(window));
    window.setZoom(zoom);
    // Checked before the clicks, so that a zoom which altered Left is not mistaken for a wrong
    // move.
    QCOMPARE(Label1->left(), 615.0f);
    click(clicks);
    QCOMPARE(Label1->left(), left);
    QCOMPARE(Label1->x(), pixelLeft);
}

// Both shifts are whole because a pixel is 10 twips here: 615, 715 and 515 become 61.5, 71.5 and
// 51.5, which round to 62, 72 and 52. At 100 % a step would be 6.67 pixels.
void MovingCaptionWindowTest::aStepIsTenPixelsAt150Percent_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixelShift");
    QTest::newRow("右移") << "R" << 715.0f << 10;
    QTest::newRow("window") << "W" << 515.0f << -10;
}

// 100 twips are 10 pixels at 150 %: the caption is drawn just as before, 10 pixels further on.
void MovingCaptionWindowTest::aStepIsTenPixelsAt150Percent()
{
    QFETCH(QString, clicks);
    QFETCH(float, left);
    QFETCH(int, pixelShift);
    MovingCaptionWindow &window = *window_;
    QVERIFY(showAndWait(window));
    QVERIFY(pressZoomKey(window, Qt::Key_Plus, 2));
    QCOMPARE(window.zoom(), 1.5);
    QCOMPARE(Label1->left(), 615.0f);
    // 12 pixels at 100 % become 18 at 150 %.
    QCOMPARE(Label1->font().pixelSize(), 18);
    // Position and picture have to be taken before the click, as they are what the moved caption
    // is compared with.
    const QRect before = Label1->geometry();
    const QImage drawnBefore = WindowProbe(window).copy(before);

    click(clicks);
    QCOMPARE(Label1->left(), left);
    const QRect after = before.translated(pixelShift, 0);
    QCOMPARE(Label1->geometry(), after);
    // Painting may come after the click returns, so the comparison is retried until the new
    // picture appears or the time runs out.
    QTRY_COMPARE(WindowProbe(window).copy(after), drawnBefore);
}

void MovingCaptionWindowTest::captionIsCutOffAtTheLeftEdge_data()
{
    forms::addZoomKeyRows();
}

void MovingCaptionWindowTest::captionIsCutOffAtTheLeftEdge()
{
    QFETCH(int, zoomInPresses);
    QFETCH(double, zoom);
    MovingCaptionWindow &window = *window_;
    QVERIFY(showAndWait(window));
    QVERIFY(pressZoomKey(window, Qt::Key_Plus, zoomInPresses));
    QCOMPARE(window.zoom(), zoom);
    QCOMPARE(WindowProbe(window).size(), QSize(247, 97) * zoom);
    // The baseline is taken while the caption is wholly in view, at the zoom used below. It must
    // be above 0, or the later "fewer than before" would have nothing to measure against.
    const int whole = textPixels(Label1->twipsGeometry().toRect());
    QVERIFY(whole > 0);

    // Seven steps take Left from 615 to 615 - 700 = -85, the first value below 0.
    click(QStringLiteral("WWWWWWW"));
    QCOMPARE(Label1->left(), -85.0f);
    // The first character reaches into the window's leftmost columns ...
    QTRY_VERIFY(textPixels(QRect(0, 180, 90, 285)) > 0);
    // ... and what lies left of the edge is not drawn.
    const int shown = textPixels(CaptionRow);
    QVERIFY2(shown < whole, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(whole)));
}

void MovingCaptionWindowTest::captionLeavesTheWindowAndComesBack_data()
{
    QTest::addColumn<double>("zoom");
    forms::addZoomRows("out and back", {1.0, 2.0});
}

void MovingCaptionWindowTest::captionLeavesTheWindowAndComesBack()
{
    QFETCH(double, zoom);
    MovingCaptionWindow &window = *window_;
    QVERIFY(showAndWait(window));
    window.setZoom(zoom);
    // Taken after the zoom is set, since the picture's size depends on it.
    const QImage atStart = captionRowImage();
    QVERIFY(textPixels(CaptionRow) > 0);

    // Left becomes 10615, far beyond the window's width of 3705, so no text may remain in the row.
    click(QString(100, QLatin1Char('R')));
    QTRY_COMPARE(textPixels(CaptionRow), 0);

    click(QString(100, QLatin1Char('W')));
    // Comparing whole pictures also catches remains of the caption left elsewhere in the row,
    // which a count of text pixels might not tell apart.
    QTRY_COMPARE(captionRowImage(), atStart);
}

// The two counts tell which signal a key raised. Left alone could not: "there and back" ends at
// 715 just as a single Page Down does, but with 2 button clicks and 1 window click.
void MovingCaptionWindowTest::presenterKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("moveRightClicks");
    QTest::addColumn<int>("windowClicks");
    const int next = Qt::Key_PageDown;
    const int back = Qt::Key_PageUp;
    QTest::newRow("Page Down presses 右移") << QList<int>{next} << 715.0f << 1 << 0;
    QTest::newRow("Page Up is a click on the window") << QList<int>{back} << 515.0f << 0 << 1;
    QTest::newRow("there and back") << QList<int>{next, next, back} << 715.0f << 2 << 1;
    QTest::newRow("seven back, cut off at the edge") << QList<int>(7, back) << -85.0f << 0 << 7;
}

void MovingCaptionWindowTest::presenterKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(float, left);
    QFETCH(int, moveRightClicks);
    QFETCH(int, windowClicks);
    QVERIFY(showAndWait(*window_));
    // The spies must be connected before the keys are pressed, as they count just the signals sent
    // from then on.
    QSignalSpy rightClicks(Command1, &forms::CommandButton::clicked);
    QSignalSpy surfaceClicks(window_.get(), &forms::Form::clicked);
    for (const int key : keys)
        QVERIFY(forms::pressKey(*window_, Qt::Key(key)));
    QCOMPARE(Label1->left(), left);
    QCOMPARE(rightClicks.count(), moveRightClicks);
    QCOMPARE(surfaceClicks.count(), windowClicks);
}

void MovingCaptionWindowTest::paceKeysAreIgnored()
{
    QVERIFY(showAndWait(*window_));
    // The keys must be accepted as pressed and still change nothing: pace, title and Left are
    // compared with their starting values.
    QVERIFY(forms::pressKey(*window_, Qt::ControlModifier | Qt::Key_BracketLeft, 2));
    QVERIFY(!window_->hasSlowMotion());
    QCOMPARE(window_->pace(), 1.0);
    QCOMPARE(window_->windowTitle(), QStringLiteral("可移动的文字"));
    QCOMPARE(Label1->left(), 615.0f);
}

void MovingCaptionWindowTest::controlsAsAScreenReaderReadsThem_data()
{
    using forms::Reading;
    QTest::addColumn<Reading>("reading");
    QTest::newRow("caption") << Reading{"Label1", QAccessible::StaticText, "移动字幕"};
    QTest::newRow("右移 button") << Reading{"Command1", QAccessible::Button, "右移"};
}

void MovingCaptionWindowTest::controlsAsAScreenReaderReadsThem()
{
    QFETCH(forms::Reading, reading);
    QVERIFY(showAndWait(*window_));
    QVERIFY(forms::isReadAs(*window_, reading));
}

void MovingCaptionWindowTest::everyShownElementIsNamed()
{
    QVERIFY(showAndWait(*window_));
    QVERIFY(forms::everyShownElementIsNamed(*window_));
}

// One text is expected for each move, in order, with Left as it stands after that move: seven
// clicks on the window count down from 515 to -85. A click on the caption reaches neither move, so
// nothing is said.
void MovingCaptionWindowTest::eachMoveSaysTheNewLeft_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("右移") << "R" << QStringList{"Left 715"};
    QTest::newRow("右移, then the window") << "RW" << QStringList{"Left 715", "Left 615"};
    QTest::newRow("the window seven times, past the left edge")
        << "WWWWWWW" << QStringList{"Left 515", "Left 415", "Left 315", "Left 215",
                                    "Left 115", "Left 15",  "Left -85"};
    QTest::newRow("the caption itself moves nothing") << "C" << QStringList();
}

// Each click returns to the event loop before the next, as a person's clicks do.
void MovingCaptionWindowTest::eachMoveSaysTheNewLeft()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, said);
    QVERIFY(showAndWait(*window_));
    // Listening starts before the first click, so that the first move's words are in the list too.
    LISTEN_AS_A_SCREEN_READER(reader);
    for (const QChar c : clicks) {
        // The single character becomes a QString of length one, which lets click() serve here with
        // a pause between clicks.
        click(c);
        QCoreApplication::processEvents();
    }
    QCOMPARE(reader.said(), said);
}

void MovingCaptionWindowTest::windowIsAWindowNamedByItsCaption()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(window_.get());
    // The query gives null when there is no interface for the object, so this has to come before
    // the pointer is used.
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("可移动的文字"));
}

// The test class is declared in a .cpp file, so moc's output for its Q_OBJECT has to be included
// after it, as below.
DEMO_TEST_MAIN(MovingCaptionWindowTest)
#include "tst_movingcaptionwindow.moc"
