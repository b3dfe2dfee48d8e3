// SPDX-License-Identifier: MIT
// The timer: it ticks at its interval and 0 stops it, the same interval set again keeps its
// rhythm, and a tick that falls due inside its own handler is dropped.
#include "demotest.h"
#include "timer.h"

#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using forms::Timer;

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksAndStops();
    void settingTheSameIntervalKeepsTheRhythm();
    void tickIsNotNestedInItsOwnHandler();
    void paceStretchesTheInterval_data();
    void paceStretchesTheInterval();
    void changeOfPaceAppliesFromTheNextTick();
};

void TimerTest::ticksAndStops()
{
    Timer timer(QStringLiteral("Timer1"));
    QSignalSpy ticks(&timer, &Timer::timeout);
    QCOMPARE(timer.interval(), 0);
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
    timer.setInterval(20);
    QCOMPARE(timer.interval(), 20);
    QTRY_VERIFY(ticks.count() >= 2);
    timer.setInterval(0);
    QCOMPARE(timer.interval(), 0);
    const int stoppedAt = ticks.count();
    QTest::qWait(80);
    QCOMPARE(ticks.count(), stoppedAt);
}

void TimerTest::settingTheSameIntervalKeepsTheRhythm()
{
    Timer timer(QStringLiteral("Timer1"));
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setInterval(100);
    // Were each setting a restart, a tick would never fall due.
    QTimer again;
    connect(&again, &QTimer::timeout, &timer, [&timer] { timer.setInterval(100); });
    again.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);
}

void TimerTest::tickIsNotNestedInItsOwnHandler()
{
    Timer timer(QStringLiteral("Timer1"));
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    connect(&timer, &Timer::timeout, &timer, [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1)
            QTest::qWait(100); // pumps events for five intervals
        --depth;
    });
    timer.setInterval(20);
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(deepest, 1);
}

void TimerTest::paceStretchesTheInterval_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("pacedInterval");
    QTest::newRow("800 ms at full pace") << 1.0 << 800 << 800;
    QTest::newRow("800 ms at 50 %") << 0.5 << 800 << 1600;
    QTest::newRow("1000 ms at 25 %") << 0.25 << 1000 << 4000;
}

void TimerTest::paceStretchesTheInterval()
{
    QFETCH(double, pace);
    QFETCH(int, interval);
    QFETCH(int, pacedInterval);
    Timer timer(QStringLiteral("Timer1"));
    timer.setPace(pace);
    timer.setInterval(interval);
    QCOMPARE(timer.interval(), interval);
    QCOMPARE(timer.pacedInterval(), pacedInterval);
    auto *running = timer.findChild<QTimer *>();
    QVERIFY(running);
    QCOMPARE(running->interval(), pacedInterval);
    QVERIFY(running->isActive());
}

// The tick already due keeps its time; the one after it comes a stretched interval later.
void TimerTest::changeOfPaceAppliesFromTheNextTick()
{
    Timer timer(QStringLiteral("Timer1"));
    auto *running = timer.findChild<QTimer *>();
    QVERIFY(running);
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.setInterval(30);
    timer.setPace(0.5);
    QCOMPARE(timer.interval(), 30);
    QCOMPARE(timer.pacedInterval(), 60);
    QCOMPARE(running->interval(), 30);
    QVERIFY(ticks.wait(5000));
    QCOMPARE(running->interval(), 60);
    QVERIFY(running->isActive());
    timer.setPace(1.0);
    QVERIFY(ticks.wait(5000));
    QCOMPARE(running->interval(), 30);
}

DEMO_TEST_MAIN(TimerTest)
#include "tst_timer.moc"
