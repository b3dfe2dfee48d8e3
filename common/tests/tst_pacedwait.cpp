// SPDX-License-Identifier: MIT
// The paced delay's wait for its deadline, on the real event loop with the real pace: input that
// arrives after the last pump is handled during the wait, a window closed during it ends it at
// once, and a delay started inside it keeps its own deadline and leaves the outer one alone.
// The times are short and the bounds generous, so that a slow machine passes too.
#include "commandbutton.h"
#include "delayrecorder.h"
#include "demotest.h"
#include "formtesting.h"
#include "paceddelay.h"
#include "sampleform.h"

#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>

using forms::PacedDelay;
using Clock = std::chrono::steady_clock;

namespace {

// How long a call of the delay is meant to take at full pace.
std::chrono::nanoseconds intended(int k)
{
    return PacedDelay::Passes * k * k * PacedDelay::IterationPace;
}

// A shown window whose delay runs something a few milliseconds into its wait: after the last
// pump of the first call, when nothing is left but the wait.
class WaitingWindow
{
public:
    WaitingWindow()
        : delay(PacedDelay::Pump::WhileWaiting, &form)
        , recorder(delay, log)
    {
        recorder.onPass = [this](int pass) {
            if (pass == PacedDelay::Passes && duringWait)
                QTimer::singleShot(5, Qt::PreciseTimer, &form, duringWait);
        };
    }

    forms::SampleForm form;
    PacedDelay delay;
    QStringList log;
    forms::DelayRecorder recorder;
    std::function<void()> duringWait;
};

} // namespace

class PacedWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void clickDuringTheWaitIsHandledAtOnce();
    void closingTheWindowDuringTheWaitEndsItAtOnce();
    void delayStartedDuringTheWait_data();
    void delayStartedDuringTheWait();
};

void PacedWaitTest::clickDuringTheWaitIsHandledAtOnce()
{
    WaitingWindow window;
    QVERIFY(forms::showAndWait(window.form));
    QSignalSpy clicks(window.form.button, &forms::CommandButton::clicked);
    Clock::time_point clicked;
    QObject::connect(window.form.button, &forms::CommandButton::clicked, &window.form,
                     [&] { clicked = Clock::now(); });
    window.duringWait = [&] {
        forms::postClick(window.form.button);
    };

    const Clock::time_point start = Clock::now();
    window.delay.dell(28);
    const Clock::time_point end = Clock::now();

    QCOMPARE(clicks.count(), 1);
    QVERIFY(clicked < start + intended(28));
    QVERIFY(end - start >= intended(28));
    QCOMPARE(window.log, QStringList{"dell(28)"});
    QCOMPARE(quint64(window.delay.pumps()), 300ull);
}

void PacedWaitTest::closingTheWindowDuringTheWaitEndsItAtOnce()
{
    WaitingWindow window;
    QVERIFY(forms::showAndWait(window.form));
    window.duringWait = [&] {
        window.form.close();
    };

    const Clock::time_point start = Clock::now();
    window.delay.dell(50);
    const auto elapsed = Clock::now() - start;

    QVERIFY(window.form.isClosed());
    QVERIFY2(elapsed < intended(50) / 2,
             qPrintable(QStringLiteral("took %1 ms")
                            .arg(std::chrono::duration<double, std::milli>(elapsed).count())));
    // Every pass and pump had run before the wait began.
    QCOMPARE(window.log, QStringList{"dell(50)"});
    QCOMPARE(quint64(window.delay.pumps()), 300ull);
    QCOMPARE(quint64(window.delay.iterations()), 750000ull);
}

void PacedWaitTest::delayStartedDuringTheWait_data()
{
    QTest::addColumn<int>("outerK");
    QTest::addColumn<int>("innerK");
    QTest::newRow("inner delay over before the outer deadline") << 28 << 10;
    QTest::newRow("inner delay past the outer deadline") << 18 << 28;
}

// The inner call runs on the same delay, as a handler of the window would call it. The outer
// call ends at its own deadline or, when that has passed by the time the inner one returns, at
// once: never before either, and never a whole call's time after.
void PacedWaitTest::delayStartedDuringTheWait()
{
    QFETCH(int, outerK);
    QFETCH(int, innerK);
    WaitingWindow window;
    QVERIFY(forms::showAndWait(window.form));
    Clock::time_point innerStart;
    Clock::time_point innerEnd;
    window.duringWait = [&] {
        innerStart = Clock::now();
        window.delay.dell(innerK);
        innerEnd = Clock::now();
    };

    const Clock::time_point start = Clock::now();
    window.delay.dell(outerK);
    const Clock::time_point end = Clock::now();

    QCOMPARE(window.log, (QStringList{QStringLiteral("dell(%1)").arg(innerK),
                                      QStringLiteral("dell(%1)").arg(outerK)}));
    QVERIFY(innerEnd - innerStart >= intended(innerK));
    QVERIFY(end - start >= intended(outerK));
    QVERIFY(end - std::max(start + intended(outerK), innerEnd) < intended(outerK));
    QCOMPARE(quint64(window.delay.pumps()), 600ull);
}

DEMO_TEST_MAIN(PacedWaitTest)
#include "tst_pacedwait.moc"
