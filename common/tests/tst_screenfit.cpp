// SPDX-License-Identifier: MIT
// How a window's frame meets the free part of its screen: the largest zoom step at which the
// frame fits, the largest scale of any size for full screen, and where a frame is moved so that
// it lies inside.
#include "demotest.h"
#include "screenfit.h"
#include "twipsscale.h"

using forms::ScreenFit;

namespace {

// Brelvo's client area: 445 x 346 pixels at 100 %; openbox's frame around it.
const QSize Flowchart(6675, 5190);
// Left, top, right, bottom: the frame adds 2 pixels to the width and 21 to the height, at every
// zoom alike.
const QMargins Openbox(1, 20, 1, 1);

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void largestZoomWithTheFrame_data();
    void largestZoomWithTheFrame();
    void largestScaleFillsOneSideWhole_data();
    void largestScaleFillsOneSideWhole();
    void keptInside_data();
    void keptInside();
};

void ScreenFitTest::largestZoomWithTheFrame_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("zoom");
    // 300 %: 1335 x 1038, framed 1337 x 1059.
    QTest::newRow("1920x1080, 30 px dock: the frame is 9 px too tall at 300 %")
        << 3.0 << QSize(1920, 1050) << Openbox << 2.5;
    // 1038 pixels of client height go into 1050 once the 21 of the frame are gone, so the frame
    // alone decides the row above.
    QTest::newRow("the same without a frame") << 3.0 << QSize(1920, 1050) << QMargins() << 3.0;
    // The limit is inclusive: a frame of 1059 pixels fits a height of 1059.
    QTest::newRow("exactly the height with the frame")
        << 3.0 << QSize(1920, 1059) << Openbox << 3.0;
    // At 200 % the client is 890 x 692, framed 892 x 713, and 713 - 694 = 19. At 150 % the framed
    // height is 540.
    QTest::newRow("1280x720, 26 px dock: 200 % hides 19 px")
        << 2.0 << QSize(1280, 694) << Openbox << 1.5;
    // Framed, 200 % is 892 wide, one pixel more than there is; the height is ample, so only the
    // width can rule it out.
    QTest::newRow("too narrow by the side borders") << 2.0 << QSize(891, 2000) << Openbox << 1.5;
    QTest::newRow("never above the wanted zoom") << 1.25 << QSize(4000, 3000) << Openbox << 1.25;
    // 100 % is the floor, returned even though 447 x 367 does not fit 300 x 200.
    QTest::newRow("nothing fits: 100 %") << 3.0 << QSize(300, 200) << Openbox << 1.0;
}

void ScreenFitTest::largestZoomWithTheFrame()
{
    QFETCH(double, wanted);
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(double, zoom);
    QCOMPARE(ScreenFit::largestZoom(Flowchart, wanted, available, frame), zoom);
    // Ties the result to fits(), which must agree with it; 100 % is exempt because it is also the
    // answer when nothing fits.
    QVERIFY(zoom == 1.0 || ScreenFit::fits(Flowchart, zoom, frame, available));
}

void ScreenFitTest::largestScaleFillsOneSideWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("client");
    // 1080 / 346 is about 3.121, and 445 times that rounds to 1389. The scale need not be a zoom
    // step.
    QTest::newRow("1920x1080: the height is filled") << QSize(1920, 1080) << QSize(1389, 1080);
    QTest::newRow("1280x720") << QSize(1280, 720) << QSize(926, 720);
    // 800 / 445 is about 1.798 and gives a height of 622; filling the height instead would make
    // the client wider than the screen.
    QTest::newRow("a tall screen: the width is filled") << QSize(800, 1280) << QSize(800, 622);
}

void ScreenFitTest::largestScaleFillsOneSideWhole()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, client);
    const double scale = ScreenFit::largestScale(Flowchart, screen);
    // Compared in whole pixels after the windows' own conversion, so the side that is filled must
    // come out exact, not a pixel short.
    QCOMPARE(forms::TwipsScale(scale).toPixels(QSizeF(Flowchart)), client);
}

void ScreenFitTest::keptInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("topLeft");
    const QRect area(0, 32, 1920, 1048);
    QTest::newRow("inside: stays") << QRect(100, 100, 600, 400) << QPoint(100, 100);
    // The area ends at x = 1920 and y = 1080 (32 + 1048), so the frame goes to 1920 - 600 = 1320;
    // below, 1080 - 400 = 680.
    QTest::newRow("past the right edge: moves left")
        << QRect(1500, 100, 600, 400) << QPoint(1320, 100);
    QTest::newRow("past the bottom: moves up") << QRect(100, 900, 600, 400) << QPoint(100, 680);
    QTest::newRow("past both") << QRect(1800, 1000, 600, 400) << QPoint(1320, 680);
    // Aligning the bottoms would put the top at 1080 - 1200 = -120; the top edge takes precedence.
    QTest::newRow("taller than the area: its top at the area's")
        << QRect(100, 500, 600, 1200) << QPoint(100, 32);
    QTest::newRow("left of the area: left alone") << QRect(-50, 100, 600, 400) << QPoint(-50, 100);
}

void ScreenFitTest::keptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(ScreenFit::keptInside(frame, QRect(0, 32, 1920, 1048)), topLeft);
}

DEMO_TEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
