// The paced delay: how much work it does, where it pumps events, and when it stops early.
#include "commandbutton.h"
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

Q_DECLARE_METATYPE(PacedDelay::Pump)

namespace {

// A window with one button, to which a click is posted as a person's click would be queued.
class ClickTarget
{
public:
    ClickTarget()
        : form(QStringLiteral("delay"), QSize(3000, 1500))
        , button(new forms::CommandButton(form, QRectF(300, 300, 1200, 450), QStringLiteral("OK")))
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    forms::Form form;
    forms::CommandButton *button;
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
};

void PacedDelayTest::counts_data()
{
    QTest::addColumn<PacedDelay::Pump>("pump");
    QTest::addColumn<int>("k");
    QTest::addColumn<quint64>("iterations");
    QTest::addColumn<quint64>("pumps");
    QTest::newRow("k 10 pumps 300 times")
        << PacedDelay::Pump::WhileWaiting << 10 << 30000ull << 300ull;
    QTest::newRow("k 28") << PacedDelay::Pump::WhileWaiting << 28 << 235200ull << 300ull;
    QTest::newRow("k 0 still pumps") << PacedDelay::Pump::WhileWaiting << 0 << 0ull << 300ull;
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
    QSignalSpy clicks(target.button, &forms::CommandButton::Click);
    PacedDelay delay(pump, &target.form);
    delay.setPaced(false);

    forms::postClick(target.button);
    delay.dell(10);
    QCOMPARE(clicks.count(), clicksBeforeReturn);

    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
}

void PacedDelayTest::closingTheWindowStopsThePumpingDelay()
{
    ClickTarget target;
    PacedDelay delay(PacedDelay::Pump::WhileWaiting, &target.form);
    QMetaObject::invokeMethod(&target.form, &QWidget::close, Qt::QueuedConnection);

    delay.dell(50);
    QVERIFY(target.form.isClosed());
    // The close arrives at the first pump: one pass of work, no waiting for the other 299.
    QCOMPARE(quint64(delay.pumps()), 1ull);
    QCOMPARE(quint64(delay.iterations()), 2500ull);

    delay.dell(28);
    QCOMPARE(quint64(delay.pumps()), 1ull);
    QCOMPARE(quint64(delay.iterations()), 2500ull);
}

void PacedDelayTest::destroyedWindowIsNotTouched()
{
    auto form = std::make_unique<forms::Form>(QStringLiteral("gone"), QSize(1500, 1500));
    PacedDelay delay(PacedDelay::Pump::WhileWaiting, form.get());
    form.reset();
    delay.dell(28);
    QCOMPARE(quint64(delay.pumps()), 0ull);
    QCOMPARE(quint64(delay.iterations()), 0ull);
}

DEMO_TEST_MAIN(PacedDelayTest)
#include "tst_paceddelay.moc"
