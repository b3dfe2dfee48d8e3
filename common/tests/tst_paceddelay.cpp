// SPDX-License-Identifier: MIT
// The paced delay: how much work it does, where it pumps events, when it stops early, and what it
// tells an observer.
#include "commandbutton.h"
#include "delayrecorder.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "paceddelay.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <chrono>
#include <memory>

using forms::PacedDelay;

// Counts the work and the event pumps of a delay, and checks how it treats clicks, a window that
// closes or is destroyed, and an observer. A call makes 300 passes of k times k iterations, and a
// pumping delay handles events after each pass. The counters of a delay run on from call to call,
// which the closing test and PassLog rely on. Most tests switch pacing off, so that they check
// counts and order without waiting for the deadline. Clicks and closes are queued before or during
// a call, so they take effect only once something processes events.
Q_DECLARE_METATYPE(PacedDelay::Pump)

namespace {

// A window with one button, to which a click is posted as a person's click would be queued.
class ClickTarget
{
public:
    ClickTarget()
        : form(QStringLiteral("delay"), QSize(3000, 1500))
        , button(new forms::CommandButton(form, QStringLiteral("Command1"),
                                          QRectF(300, 300, 1200, 450), QStringLiteral("OK")))
    {}

    // Declared before the button because members are initialised in this order and the button's
    // constructor is given the form.
    forms::Form form;
    forms::CommandButton *button;
};

// What an observer hears of the calls; a pass that ends after other than one pump per earlier
// pass is written down too.
class PassLog : public PacedDelay::Observer
{
public:
    explicit PassLog(const PacedDelay &delay)
        : delay_(delay)
    {}
    void delayStarted(int k, std::chrono::nanoseconds iterationPace) override
    {
        calls << QStringLiteral("start %1 at %2 ns").arg(k).arg(iterationPace.count());
        // The pump counter is not reset between calls, so its value at the start is kept and
        // subtracted in passFinished.
        pumpsAtStart_ = delay_.pumps();
    }
    void passFinished(int pass) override
    {
        const auto pumps = delay_.pumps() - pumpsAtStart_;
        // Passes count from 1 and are reported before their own pump: pass 1 comes after 0 pumps,
        // pass 300 after 299. A normal call thus adds no line here.
        if (pumps != std::uint64_t(pass - 1))
            calls << QStringLiteral("pass %1 after %2 pumps").arg(pass).arg(pumps);
    }
    void delayFinished(int passes) override { calls << QStringLiteral("end %1").arg(passes); }

    QStringList calls;

private:
    // Only a reference is held, so the delay must outlive the log.
    const PacedDelay &delay_;
    std::uint64_t pumpsAtStart_ = 0;
};

} // namespace

class PacedDelayTest : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void pacedDelayNeverEndsEarly();
    void clickDuringDelay_data();
    void clickDuringDelay();
    void closingTheWindowStopsThePumpingDelay();
    void destroyedWindowIsNotTouched();
    void observerHearsEachCallAndEachPassBeforeItsPump();
    void recorderWritesDownEachCall();
};

void PacedDelayTest::counts_data()
{
    QTest::addColumn<PacedDelay::Pump>("pump");
    QTest::addColumn<int>("k");
    QTest::addColumn<quint64>("iterations");
    QTest::addColumn<quint64>("pumps");
    // 300 passes of 10 x 10 iterations make 30000; for k 28 it is 300 x 784 = 235200.
    QTest::newRow("k 10 pumps 300 times")
        << PacedDelay::Pump::WhileWaiting << 10 << 30000ull << 300ull;
    QTest::newRow("k 28") << PacedDelay::Pump::WhileWaiting << 28 << 235200ull << 300ull;
    // No work is left, yet all 300 pumps take place, so waiting events are still handled.
    QTest::newRow("k 0 still pumps") << PacedDelay::Pump::WhileWaiting << 0 << 0ull << 300ull;
    // Squaring -3 would give 9 iterations a pass, 2700 in all; a negative k must count as no work
    // instead.
    QTest::newRow("negative k still pumps")
        << PacedDelay::Pump::WhileWaiting << -3 << 0ull << 300ull;
    QTest::newRow("without pump k 50") << PacedDelay::Pump::Never << 50 << 750000ull << 0ull;
    QTest::newRow("without pump k 30") << PacedDelay::Pump::Never << 30 << 270000ull << 0ull;
    QTest::newRow("without pump k 0") << PacedDelay::Pump::Never << 0 << 0ull << 0ull;
}

void PacedDelayTest::counts()
{
    QFETCH(PacedDelay::Pump, pump);
    QFETCH(int, k);
    QFETCH(quint64, iterations);
    QFETCH(quint64, pumps);
    PacedDelay delay(pump);
    delay.setPaced(false);
    delay.dell(k);
    QCOMPARE(quint64(delay.iterations()), iterations);
    QCOMPARE(quint64(delay.pumps()), pumps);
}

void PacedDelayTest::pacedDelayNeverEndsEarly()
{
    PacedDelay delay(PacedDelay::Pump::WhileWaiting);
    QVERIFY(delay.isPaced());
    const auto start = std::chrono::steady_clock::now();
    delay.dell(10);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Only the lower bound is checked, since a busy machine may take longer. At 250 ns an
    // iteration, 30000 iterations come to 7.5 ms.
    QVERIFY(elapsed >= 300 * 10 * 10 * PacedDelay::IterationPace);
    QCOMPARE(quint64(delay.iterations()), 30000ull);
}

void PacedDelayTest::clickDuringDelay_data()
{
    QTest::addColumn<PacedDelay::Pump>("pump");
    QTest::addColumn<int>("clicksBeforeReturn");
    QTest::newRow("pumping delay handles it inside") << PacedDelay::Pump::WhileWaiting << 1;
    QTest::newRow("blocking delay handles it after") << PacedDelay::Pump::Never << 0;
}

void PacedDelayTest::clickDuringDelay()
{
    QFETCH(PacedDelay::Pump, pump);
    QFETCH(int, clicksBeforeReturn);
    ClickTarget target;
    QVERIFY(forms::showAndWait(target.form));
    QSignalSpy clicks(target.button, &forms::CommandButton::clicked);
    PacedDelay delay(pump, &target.form);
    delay.setPaced(false);

    // The click is only queued here. Whether it is counted before dell returns depends on whether
    // the delay pumps.
    forms::postClick(target.button);
    delay.dell(10);
    QCOMPARE(clicks.count(), clicksBeforeReturn);

    QCoreApplication::processEvents();
    // One click in both cases: the blocking delay has not lost it, and the pumping one has not
    // handled it twice.
    QCOMPARE(clicks.count(), 1);
}

void PacedDelayTest::closingTheWindowStopsThePumpingDelay()
{
    ClickTarget target;
    QVERIFY(forms::showAndWait(target.form));
    PacedDelay delay(PacedDelay::Pump::WhileWaiting, &target.form);
    // A queued call runs when events are next processed, which is inside dell.
    QMetaObject::invokeMethod(&target.form, &QWidget::close, Qt::QueuedConnection);

    delay.dell(50);
    QVERIFY(target.form.isClosed());
    // The close arrives at the first pump: one pass of work, no waiting for the other 299.
    QCOMPARE(quint64(delay.pumps()), 1ull);
    QCOMPARE(quint64(delay.iterations()), 2500ull);

    // A further call on the closed window does nothing, so both totals stay as they were.
    delay.dell(28);
    QCOMPARE(quint64(delay.pumps()), 1ull);
    QCOMPARE(quint64(delay.iterations()), 2500ull);
}

void PacedDelayTest::destroyedWindowIsNotTouched()
{
    auto form = std::make_unique<forms::Form>(QStringLiteral("gone"), QSize(1500, 1500));
    PacedDelay delay(PacedDelay::Pump::WhileWaiting, form.get());
    // The delay outlives its window and has to notice that it is gone. That differs from a delay
    // made without a window, which does its full work in counts().
    form.reset();
    delay.dell(28);
    QCOMPARE(quint64(delay.pumps()), 0ull);
    QCOMPARE(quint64(delay.iterations()), 0ull);
}

void PacedDelayTest::observerHearsEachCallAndEachPassBeforeItsPump()
{
    PacedDelay delay(PacedDelay::Pump::WhileWaiting);
    delay.setPaced(false);
    PassLog log(delay);
    delay.setObserver(&log);
    delay.dell(10);
    delay.dell(0);
    // With the observer taken away, the next call must leave no trace in the log.
    delay.setObserver(nullptr);
    delay.dell(28);
    QCOMPARE(log.calls,
             (QStringList{"start 10 at 250 ns", "end 300", "start 0 at 250 ns", "end 300"}));
}

void PacedDelayTest::recorderWritesDownEachCall()
{
    ClickTarget target;
    QVERIFY(forms::showAndWait(target.form));
    PacedDelay delay(PacedDelay::Pump::WhileWaiting, &target.form);
    delay.setPaced(false);
    // Created before the recorder, which is handed this list to write to.
    QStringList log;
    forms::DelayRecorder recorder(delay, log);
    QList<int> started;
    recorder.onStart = [&](int k) {
        started << k;
    };
    recorder.onPass = [&](int pass) {
        // The pass number given to onPass runs on over the calls, so 300 + 5 = 305 is the fifth
        // pass of the second call. The close is queued here, not made directly, so that it arrives
        // in the pump that follows.
        if (pass == forms::PacedDelay::Passes + 5)
            QMetaObject::invokeMethod(&target.form, &QWidget::close, Qt::QueuedConnection);
    };
    delay.dell(18);
    delay.dell(28);
    delay.dell(10);
    // Even the call made after the window closed reports its start, although it then runs 0
    // passes.
    QCOMPARE(started, (QList<int>{18, 28, 10}));
    // The close is handled in the pump after the fifth pass of the second call.
    QCOMPARE(log, (QStringList{"dell(18)", "dell(28) cut short after 5 passes",
                               "dell(10) cut short after 0 passes"}));
}

DEMO_TEST_MAIN(PacedDelayTest)
#include "tst_paceddelay.moc"
