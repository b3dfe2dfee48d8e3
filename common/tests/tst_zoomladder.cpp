// The zoom steps a window moves along on a projector, and their ends.
#include "demotest.h"
#include "zoomladder.h"

using forms::ZoomLadder;

class ZoomLadderTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void ZoomLadderTest::steps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("larger");
    QTest::addColumn<double>("smaller");
    // At the ends of the ladder a step outwards returns the end itself: 100 % has nothing smaller,
    // 300 % nothing larger.
    QTest::newRow("100 %") << 1.0 << 1.25 << 1.0;
    QTest::newRow("125 %") << 1.25 << 1.5 << 1.0;
    QTest::newRow("150 %") << 1.5 << 2.0 << 1.25;
    QTest::newRow("200 %") << 2.0 << 2.5 << 1.5;
    QTest::newRow("250 %") << 2.5 << 3.0 << 2.0;
    QTest::newRow("300 %") << 3.0 << 3.0 << 2.5;
    // A zoom off the ladder goes straight to its neighbours, 200 % or 150 %, without being rounded
    // to a step first.
    QTest::newRow("between steps") << 1.75 << 2.0 << 1.5;
}

void ZoomLadderTest::steps()
{
    QFETCH(double, from);
    QFETCH(double, larger);
    QFETCH(double, smaller);
    // Exact steps are expected back, since both functions return entries of the table and compute
    // nothing.
    QCOMPARE(ZoomLadder::larger(from), larger);
    QCOMPARE(ZoomLadder::smaller(from), smaller);
}

DEMO_TEST_MAIN(ZoomLadderTest)
#include "tst_zoomladder.moc"
