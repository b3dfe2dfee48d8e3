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
    void captionIsCutOffAtTheLeftEdge();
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
    QCOMPARE(dynamic_cast<forms::Control &>(*widget).twipsGeometry(), twips);
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    QCOMPARE(widget->font().pixelSize(), 12);
}

void MovingCaptionWindowTest::clicksMoveTheCaption_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixelLeft");
    QTest::newRow("no click") << "" << 615.0f << 41;
    QTest::newRow("right") << "R" << 715.0f << 48;
    QTest::newRow("right, then back") << "RW" << 615.0f << 41;
    QTest::newRow("left") << "W" << 515.0f << 34;
    QTest::newRow("seven to the left") << "WWWWWWW" << -85.0f << -6;
    QTest::newRow("caption is not the window") << "C" << 615.0f << 41;
    QTest::newRow("caption after moving right") << "RC" << 715.0f << 48;
    QTest::newRow("caption when cut off") << "WWWWWWWC" << -85.0f << -6;
    QTest::newRow("button twice") << "RR" << 815.0f << 54;
    QTest::newRow("far right and back")
        << QString(100, QLatin1Char('R')) + QString(100, QLatin1Char('W')) << 615.0f << 41;
    QTest::newRow("far left and back")
        << QString(100, QLatin1Char('W')) + QString(100, QLatin1Char('R')) << 615.0f << 41;
}

void MovingCaptionWindowTest::clicksMoveTheCaption()
{
    QFETCH(QString, clicks);
    QFETCH(float, left);
    QFETCH(int, pixelLeft);
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
    click(window, clicks);
    QCOMPARE(caption(window)->Left(), left);
    QCOMPARE(caption(window)->x(), pixelLeft);
}

void MovingCaptionWindowTest::captionIsCutOffAtTheLeftEdge()
{
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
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

void MovingCaptionWindowTest::captionLeavesTheWindowAndComesBack()
{
    MovingCaptionWindow window;
    QVERIFY(showAndWait(window));
    const QImage atStart = captionRowImage(window);
    QVERIFY(textPixels(window, CaptionRow) > 0);

    click(window, QString(100, QLatin1Char('R')));
    QTRY_COMPARE(textPixels(window, CaptionRow), 0);

    click(window, QString(100, QLatin1Char('W')));
    QTRY_COMPARE(captionRowImage(window), atStart);
}

DEMO_TEST_MAIN(MovingCaptionWindowTest)
#include "tst_movingcaptionwindow.moc"
