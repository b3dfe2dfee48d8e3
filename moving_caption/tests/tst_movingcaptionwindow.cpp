// Pelido on real widgets: "右移" moves the caption right, a click on the window's own surface
// moves it left, without bound, and the window clips what has left it; at any zoom.
#include "commandbutton.h"
#include "demotest.h"
#include "formtesting.h"
#include "label.h"
#include "movingcaptionwindow.h"
#include "windowprobe.h"

using forms::clickAt;
using forms::pressZoomKey;
using forms::showAndWait;
using forms::WindowProbe;

namespace {

// Anti-aliased black text on the window's light grey.
const QColor Text(0, 0, 0);
constexpr int TextTolerance = 96;

// A point of the window's surface outside the caption's row and the button, in twips.
const QPoint OnTheWindow(300, 1200);
// The row the caption moves along, across the whole window.
const QRect CaptionRow(0, 180, 3705, 285);

forms::Label *caption(MovingCaptionWindow &window)
{
    return window.findChild<forms::Label *>(QStringLiteral("Label1"));
}

forms::CommandButton *moveRight(MovingCaptionWindow &window)
{
    return window.findChild<forms::CommandButton *>(QStringLiteral("Command1"));
}

QPointF centreOf(const forms::Control *control)
{
    return control->twipsGeometry().center();
}

// R: a click on "右移"; W: on the window's surface; C: on the caption, wherever it is now.
void click(MovingCaptionWindow &window, const QString &clicks)
{
    for (const QChar c : clicks) {
        if (c == QLatin1Char('R'))
            clickAt(window, centreOf(moveRight(window)));
        else if (c == QLatin1Char('W'))
            clickAt(window, OnTheWindow);
        else if (c == QLatin1Char('C'))
            clickAt(window, centreOf(caption(window)));
        else
            QFAIL(qPrintable(QStringLiteral("unknown click ") + c));
    }
}

int textPixels(MovingCaptionWindow &window, const QRect &twips)
{
    return WindowProbe(window).countColour(twips, Text, TextTolerance);
}

QImage captionRowImage(MovingCaptionWindow &window)
{
    return WindowProbe(window).image().copy(window.scale().toPixels(QRectF(CaptionRow)));
}

} // namespace

class MovingCaptionWindowTest : public QObject
{
    Q_OBJECT

private slots:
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
};

void MovingCaptionWindowTest::windowAsDescribed()
{
    MovingCaptionWindow window;
    QCOMPARE(window.Caption(), QStringLiteral("可移动的文字"));
    QCOMPARE(window.clientTwips(), QSize(3705, 1455));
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
    MovingCaptionWindow window;
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property("text").toString(), caption);
    QVERIFY(forms::isPlacedAt(*widget, twips));
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    QCOMPARE(widget->font().pixelSize(), 12);
}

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
    QTest::newRow("caption when cut off") << 1.0 << "WWWWWWWC" << -85.0f << -6;
    QTest::newRow("button twice") << 1.0 << "RR" << 815.0f << 54;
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
    forms::newZoomRow("far right and back", 3.0)
        << QString(100, QLatin1Char('R')) + QString(100, QLatin1Char('W')) << 615.0f << 123;
}

void MovingCaptionWindowTest::clicksMoveTheCaption()
{
    QFETCH(double, zoom);
    QFETCH(QString, clicks);
    QFETCH(float, left);
    QFETCH(int, pixelLeft);
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
    window.setZoom(zoom);
    QCOMPARE(caption(window)->Left(), 615.0f);
    click(window, clicks);
    QCOMPARE(caption(window)->Left(), left);
    QCOMPARE(caption(window)->x(), pixelLeft);
}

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
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
    QVERIFY(pressZoomKey(window, Qt::Key_Plus, 2));
    QCOMPARE(window.zoom(), 1.5);
    QCOMPARE(caption(window)->Left(), 615.0f);
    QCOMPARE(caption(window)->font().pixelSize(), 18);
    const QRect before = caption(window)->geometry();
    const QImage drawnBefore = WindowProbe(window).image().copy(before);

    click(window, clicks);
    QCOMPARE(caption(window)->Left(), left);
    const QRect after = before.translated(pixelShift, 0);
    QCOMPARE(caption(window)->geometry(), after);
    QTRY_COMPARE(WindowProbe(window).image().copy(after), drawnBefore);
}

void MovingCaptionWindowTest::captionIsCutOffAtTheLeftEdge_data()
{
    QTest::addColumn<int>("zoomInPresses");
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 0 << 1.0;
    QTest::newRow("200 %, Ctrl++ three times") << 3 << 2.0;
}

void MovingCaptionWindowTest::captionIsCutOffAtTheLeftEdge()
{
    QFETCH(int, zoomInPresses);
    QFETCH(double, zoom);
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
    QVERIFY(pressZoomKey(window, Qt::Key_Plus, zoomInPresses));
    QCOMPARE(window.zoom(), zoom);
    QCOMPARE(WindowProbe(window).image().size(), QSize(247, 97) * zoom);
    const int whole = textPixels(window, caption(window)->twipsGeometry().toRect());
    QVERIFY(whole > 0);

    click(window, QStringLiteral("WWWWWWW"));
    QCOMPARE(caption(window)->Left(), -85.0f);
    // The first character reaches into the window's leftmost columns ...
    QTRY_VERIFY(textPixels(window, QRect(0, 180, 90, 285)) > 0);
    // ... and what lies left of the edge is not drawn.
    const int shown = textPixels(window, CaptionRow);
    QVERIFY2(shown < whole, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(whole)));
}

void MovingCaptionWindowTest::captionLeavesTheWindowAndComesBack_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void MovingCaptionWindowTest::captionLeavesTheWindowAndComesBack()
{
    QFETCH(double, zoom);
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
    window.setZoom(zoom);
    const QImage atStart = captionRowImage(window);
    QVERIFY(textPixels(window, CaptionRow) > 0);

    click(window, QString(100, QLatin1Char('R')));
    QTRY_COMPARE(textPixels(window, CaptionRow), 0);

    click(window, QString(100, QLatin1Char('W')));
    QTRY_COMPARE(captionRowImage(window), atStart);
}

DEMO_TEST_MAIN(MovingCaptionWindowTest)
#include "tst_movingcaptionwindow.moc"
