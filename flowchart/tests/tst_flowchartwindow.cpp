// The flowchart window in use: the order in which a Step flashes the figures and labels, the
// timer run that Start begins, clicks that arrive during a Step, closing during a Step, and what
// the window shows at opening and in the middle of a flash.
#include "commandbutton.h"
#include "demotest.h"
#include "flowchartwindow.h"
#include "formtesting.h"
#include "paceddelay.h"
#include "timer.h"
#include "windowprobe.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QColor Green(192, 255, 192);
const QColor Yellow(255, 255, 0);
const QColor IdleLight(255, 255, 102);
const QColor IdleDark(153, 153, 0);
const QColor LitLight(132, 163, 255);
const QColor LitDark(30, 61, 153);
const QColor LitFace(51, 102, 255);
const QColor ConnectorColour(128, 128, 255);
const QColor ArrowBlue(0, 0, 255);
const QColor Black(0, 0, 0);

const QStringList IdlePictures = {"Picture1", "Picture4", "Picture8", "Picture10", "Picture12"};
const QStringList LitPictures = {"Picture2", "Picture5", "Picture9", "Picture11", "Picture13"};
const QStringList OutcomeLabels = {"Label1", "Label2"};

const QRect Label1Area(1080, 1320, 855, 375);
const QRect Label2Area(4560, 1320, 1095, 495);

// The zooms at which the look is checked: the probe points are twips, the same at every zoom.
struct Zoom
{
    double factor;
    const char *percent;
};
constexpr Zoom LookedAtZooms[] = {{1.0, "100 %"}, {2.0, "200 %"}};

// One row for each zoom, the zoom in the first column.
template <typename... Values> void addAtEachZoom(const char *name, const Values &...values)
{
    for (const Zoom &zoom : LookedAtZooms) {
        QTestData &row = QTest::addRow("%s at %s", name, zoom.percent);
        row << zoom.factor;
        (row << ... << values);
    }
}

forms::Control &control(FlowchartWindow &window, const QString &name)
{
    auto *control = dynamic_cast<forms::Control *>(window.findChild<QWidget *>(name));
    Q_ASSERT(control);
    return *control;
}

forms::CommandButton *button(FlowchartWindow &window, const QString &name)
{
    return window.findChild<forms::CommandButton *>(name);
}

forms::Timer *timer1(FlowchartWindow &window)
{
    return window.findChild<forms::Timer *>(QStringLiteral("Timer1"));
}

// Straight to the button and with no event processing after it, unlike forms::clickAt, so that
// what a recorder writes down ends with the Step the click ran.
void click(FlowchartWindow &window, const QString &name)
{
    QTest::mouseClick(button(window, name), Qt::LeftButton);
}

// Queues a click as a person's click is queued while the window is busy.
void postClick(FlowchartWindow &window, const QString &name)
{
    forms::postClick(button(window, name));
}

// The controls that are not as they rest: every idle picture shown, every lit picture and
// outcome label hidden, the arrow shown.
QStringList notAtRest(FlowchartWindow &window)
{
    QStringList wrong;
    for (const QString &name : IdlePictures + QStringList{"Picture3_0"}) {
        if (!control(window, name).Visible())
            wrong << name + " hidden";
    }
    for (const QString &name : LitPictures + OutcomeLabels) {
        if (control(window, name).Visible())
            wrong << name + " shown";
    }
    return wrong;
}

// Writes down, in order, each time a figure picture or an outcome label is shown or hidden and,
// while pumps are watched, each delay: its k follows from the work done between two runs of the
// event pump, and a delay is complete after its 300 pumps.
class ChartRecorder : public QObject
{
public:
    explicit ChartRecorder(FlowchartWindow &window)
        : window_(window)
    {
        for (const QString &name : IdlePictures + LitPictures + OutcomeLabels)
            window.findChild<QWidget *>(name)->installEventFilter(this);
    }

    void startWatchingPumps()
    {
        lastIterations_ = window_.pacedDelay().iterations();
        runPumps_ = 0;
        pumpsWatched_ = 0;
        watchingPumps_ = true;
        postMarker();
    }

    void stopWatchingPumps()
    {
        endRun();
        watchingPumps_ = false;
    }

    // The trace of what one click, or one emitted tick, does.
    QStringList record(const std::function<void()> &action)
    {
        trace.clear();
        startWatchingPumps();
        action();
        stopWatchingPumps();
        return trace;
    }

    // The lit pictures and labels in the order they were flashed.
    QStringList flashed() const
    {
        QStringList order;
        for (const QString &entry : trace) {
            const QString name = entry.section(' ', 0, 0);
            const bool lit = LitPictures.contains(name) || OutcomeLabels.contains(name);
            if (lit && entry.endsWith(" shown") && (order.isEmpty() || order.last() != name))
                order << name;
        }
        return order;
    }

    QStringList trace;
    std::function<void(const QString &)> onShown;
    // Called in each run of the event pump while pumps are watched, counted from 1.
    std::function<void(int pump)> onPump;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            endRun();
            const bool shown = event->type() == QEvent::Show;
            trace << watched->objectName() + (shown ? " shown" : " hidden");
            if (shown && onShown)
                onShown(watched->objectName());
        }
        return false;
    }

    void customEvent(QEvent *event) override
    {
        if (event->type() != MarkerType)
            return;
        markerPending_ = false;
        if (!watchingPumps_)
            return;
        const std::uint64_t now = window_.pacedDelay().iterations();
        notePump(now - lastIterations_);
        lastIterations_ = now;
        postMarker();
        if (onPump)
            onPump(++pumpsWatched_);
    }

private:
    static constexpr QEvent::Type MarkerType = QEvent::Type(QEvent::User + 1);

    // One marker is delivered in each run of the event pump.
    void postMarker()
    {
        if (markerPending_)
            return;
        markerPending_ = true;
        QCoreApplication::postEvent(this, new QEvent(MarkerType));
    }

    void notePump(std::uint64_t work)
    {
        const auto k = std::uint64_t(std::llround(std::sqrt(double(work))));
        if (work == 0 || k * k != work) {
            endRun();
            trace << QStringLiteral("pump after %1 iterations").arg(work);
            return;
        }
        if (runPumps_ > 0 && k != runK_)
            endRun();
        runK_ = k;
        if (++runPumps_ == forms::PacedDelay::Passes) {
            trace << QStringLiteral("dell(%1)").arg(k);
            runPumps_ = 0;
        }
    }

    void endRun()
    {
        if (runPumps_ > 0)
            trace << QStringLiteral("dell(%1) cut short after %2 pumps").arg(runK_).arg(runPumps_);
        runPumps_ = 0;
    }

    FlowchartWindow &window_;
    bool watchingPumps_ = false;
    bool markerPending_ = false;
    std::uint64_t lastIterations_ = 0;
    std::uint64_t runK_ = 0;
    int runPumps_ = 0;
    int pumpsWatched_ = 0;
};

QStringList flash2(const QString &idle, const QString &lit)
{
    QStringList trace;
    for (int toggle = 0; toggle < 8; ++toggle) {
        const bool litShown = toggle % 2 == 0;
        trace << idle + (litShown ? " hidden" : " shown") << lit + (litShown ? " shown" : " hidden")
              << "dell(28)";
    }
    return trace;
}

QStringList flash(const QString &label)
{
    QStringList trace;
    for (int toggle = 0; toggle < 8; ++toggle)
        trace << label + (toggle % 2 == 0 ? " shown" : " hidden") << "dell(18)";
    return trace;
}

// What each Step of the first two passes does.
QStringList stepTrace(int step)
{
    switch (step % 8) {
    case 0:
    case 4:
        return flash2("Picture1", "Picture2") << "dell(10)";
    case 1:
        return flash2("Picture4", "Picture5") + flash("Label1") << "dell(10)";
    case 2:
        return flash2("Picture8", "Picture9") << "dell(10)";
    case 5:
        return flash2("Picture4", "Picture5") + flash("Label2") << "dell(10)";
    case 6:
        return flash2("Picture10", "Picture11") << "dell(10)";
    default:
        return flash2("Picture12", "Picture13") << "dell(10)";
    }
}

const QStringList TruePass = {"Picture2", "Picture5", "Label1", "Picture9", "Picture13"};
const QStringList FalsePass = {"Picture2", "Picture5", "Label2", "Picture11", "Picture13"};

} // namespace

class FlowchartWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsOfTwoPasses_data();
    void stepsOfTwoPasses();
    void startRunsStepsOnTheTimer_data();
    void startRunsStepsOnTheTimer();
    void startRunsTwoPassesOnTheRealTimer();
    void stepDuringStepIsIgnored_data();
    void stepDuringStepIsIgnored();
    void startDuringStepTakesEffectAtOnce();
    void closingDuringStepEndsItPromptly();
    void openingLook_data();
    void openingLook();
    void openingShowsNoLitColourAndNoOutcome_data();
    void openingShowsNoLitColourAndNoOutcome();
    void flashShowsTheLitPicture_data();
    void flashShowsTheLitPicture();
    void ctrlPlusThreeTimesDoublesTheWindowSharply_data();
    void ctrlPlusThreeTimesDoublesTheWindowSharply();

private:
    void runSteps(int steps);

    std::unique_ptr<FlowchartWindow> window_;
};

void FlowchartWindowTest::init()
{
    window_ = std::make_unique<FlowchartWindow>();
    window_->pacedDelay().setPaced(false);
    QVERIFY(forms::showAndWait(*window_));
}

void FlowchartWindowTest::cleanup()
{
    window_.reset();
}

void FlowchartWindowTest::runSteps(int steps)
{
    for (int step = 0; step < steps; ++step)
        click(*window_, "Command2");
}

void FlowchartWindowTest::stepsOfTwoPasses_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<int>("stepNoAfter");
    QTest::addColumn<int>("passNoAfter");
    QTest::addColumn<double>("zoomBefore");
    QTest::addColumn<QKeySequence>("zoomKeys");
    QTest::addColumn<double>("zoomAfter");

    const QKeySequence none;
    QTest::newRow("pass 0 flashes the start terminal") << 0 << 1 << 0 << 1.0 << none << 1.0;
    QTest::newRow("pass 0 flashes the decision, then True") << 1 << 2 << 0 << 1.0 << none << 1.0;
    QTest::newRow("pass 0 flashes statement group 1") << 2 << 3 << 0 << 1.0 << none << 1.0;
    QTest::newRow("pass 0 ends at the end terminal") << 3 << 0 << 1 << 1.0 << none << 1.0;
    QTest::newRow("pass 1 flashes the start terminal") << 4 << 1 << 1 << 1.0 << none << 1.0;
    QTest::newRow("pass 1 flashes the decision, then False") << 5 << 2 << 1 << 1.0 << none << 1.0;
    QTest::newRow("pass 1 flashes statement group 2") << 6 << 3 << 1 << 1.0 << none << 1.0;
    QTest::newRow("pass 1 ends at the end terminal") << 7 << 0 << 2 << 1.0 << none << 1.0;

    // Zooming in the middle of a Step: the same flashes and counters as above.
    const auto keys = [](const char *text) {
        return QKeySequence::fromString(text);
    };
    QTest::newRow("Ctrl++ three times during the start terminal")
        << 0 << 1 << 0 << 1.0 << keys("Ctrl++, Ctrl++, Ctrl++") << 2.0;
    QTest::newRow("Ctrl+= during True") << 1 << 2 << 0 << 1.0 << keys("Ctrl+=") << 1.25;
    QTest::newRow("Ctrl+- during statement group 1") << 2 << 3 << 0 << 2.0 << keys("Ctrl+-") << 1.5;
    QTest::newRow("Ctrl+0 during the end terminal of pass 0")
        << 3 << 0 << 1 << 3.0 << keys("Ctrl+0") << 1.0;
    QTest::newRow("Ctrl++ during False") << 5 << 2 << 1 << 1.5 << keys("Ctrl++") << 2.0;
    QTest::newRow("Ctrl++ twice and Ctrl+- during statement group 2")
        << 6 << 3 << 1 << 1.0 << keys("Ctrl++, Ctrl++, Ctrl+-") << 1.25;
    QTest::newRow("Ctrl++ during the end terminal of pass 1")
        << 7 << 0 << 2 << 1.0 << keys("Ctrl++") << 1.25;
}

void FlowchartWindowTest::stepsOfTwoPasses()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, stepNoAfter);
    QFETCH(int, passNoAfter);
    QFETCH(double, zoomBefore);
    QFETCH(QKeySequence, zoomKeys);
    QFETCH(double, zoomAfter);

    window_->setZoom(zoomBefore);
    runSteps(stepsBefore);
    ChartRecorder recorder(*window_);
    const QStringList expected = stepTrace(stepsBefore);
    // One key in each run of the pump from the middle of the Step on; the zoom is read in every
    // run, so the last one read is the zoom the Step saw before it ended.
    const int middlePump = int(expected.filter("dell(").size()) * forms::PacedDelay::Passes / 2;
    double zoomInPump = 0;
    if (!zoomKeys.isEmpty()) {
        QVERIFY(forms::activateAndWait(*window_));
        recorder.onPump = [&](int pump) {
            const int key = pump - middlePump;
            if (key >= 0 && key < zoomKeys.count())
                forms::postKey(window_.get(), zoomKeys[key]);
            zoomInPump = window_->zoom();
        };
    }
    const QStringList trace = recorder.record([&] { click(*window_, "Command2"); });

    QCOMPARE(trace, expected);
    QCOMPARE(window_->stepNo(), stepNoAfter);
    QCOMPARE(window_->passNo(), passNoAfter);
    QCOMPARE(notAtRest(*window_), QStringList());
    QCOMPARE(window_->zoom(), zoomAfter);
    if (!zoomKeys.isEmpty())
        QCOMPARE(zoomInPump, zoomAfter);
}

void FlowchartWindowTest::startRunsStepsOnTheTimer_data()
{
    QTest::addColumn<int>("manualSteps");
    QTest::addColumn<int>("startClicks");
    QTest::addColumn<int>("timerSteps");
    QTest::addColumn<QStringList>("flashed");
    QTest::addColumn<int>("passNoAfter");
    QTest::addColumn<int>("intervalAfter");

    QTest::newRow("from a fresh window: the True pass, then the False pass")
        << 0 << 1 << 8 << TruePass + FalsePass << 2 << 0;
    QTest::newRow("three manual steps leave five for the timer")
        << 3 << 1 << 5 << TruePass.mid(4) + FalsePass << 2 << 0;
    QTest::newRow("Start twice changes nothing") << 0 << 2 << 8 << TruePass + FalsePass << 2 << 0;
    QTest::newRow("after the second pass the timer runs on")
        << 8 << 1 << 12 << TruePass + FalsePass + TruePass << 5 << 800;
}

// Ticks are emitted at once rather than waited for: this is about which Steps the timer runs
// and when it stops, not about its interval.
void FlowchartWindowTest::startRunsStepsOnTheTimer()
{
    QFETCH(int, manualSteps);
    QFETCH(int, startClicks);
    QFETCH(int, timerSteps);
    QFETCH(QStringList, flashed);
    QFETCH(int, passNoAfter);
    QFETCH(int, intervalAfter);

    runSteps(manualSteps);
    for (int press = 0; press < startClicks; ++press) {
        click(*window_, "Command1");
        QCOMPARE(timer1(*window_)->Interval(), 800);
    }

    constexpr int MostTicks = 12;
    static_assert(MostTicks > 8, "enough ticks to see a run go on past two passes");
    ChartRecorder recorder(*window_);
    int ticks = 0;
    while (timer1(*window_)->Interval() > 0 && ticks < MostTicks) {
        emit timer1(*window_)->Tick();
        ++ticks;
    }

    QCOMPARE(recorder.flashed(), flashed);
    QCOMPARE(ticks, timerSteps);
    QCOMPARE(window_->stepNo(), 0);
    QCOMPARE(window_->passNo(), passNoAfter);
    QCOMPARE(timer1(*window_)->Interval(), intervalAfter);
    QCOMPARE(notAtRest(*window_), QStringList());
}

void FlowchartWindowTest::startRunsTwoPassesOnTheRealTimer()
{
    ChartRecorder recorder(*window_);
    click(*window_, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(window_->stepNo(), 2, 5000);
    click(*window_, "Command1");
    QTRY_COMPARE_WITH_TIMEOUT(timer1(*window_)->Interval(), 0, 15000);

    QCOMPARE(recorder.flashed(), TruePass + FalsePass);
    QCOMPARE(window_->stepNo(), 0);
    QCOMPARE(window_->passNo(), 2);
}

void FlowchartWindowTest::stepDuringStepIsIgnored_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("during");
    QTest::addColumn<int>("stepNoAfter");
    QTest::addColumn<int>("passNoAfter");

    QTest::newRow("Step clicked during the start terminal") << 0 << "Command2" << 1 << 0;
    QTest::newRow("Step clicked during the decision") << 1 << "Command2" << 2 << 0;
    QTest::newRow("Step clicked during a statement group") << 2 << "Command2" << 3 << 0;
    QTest::newRow("Step clicked during the end terminal") << 3 << "Command2" << 0 << 1;
    QTest::newRow("timer tick during a clicked Step") << 5 << "Timer1" << 2 << 1;
}

void FlowchartWindowTest::stepDuringStepIsIgnored()
{
    QFETCH(int, stepsBefore);
    QFETCH(QString, during);
    QFETCH(int, stepNoAfter);
    QFETCH(int, passNoAfter);

    runSteps(stepsBefore);
    std::optional<QSignalSpy> arrived;
    QTimer::singleShot(0, window_.get(), [&] {
        if (during == "Timer1") {
            arrived.emplace(timer1(*window_), &forms::Timer::Tick);
            emit timer1(*window_)->Tick();
        } else {
            arrived.emplace(button(*window_, during), &forms::CommandButton::Click);
            postClick(*window_, during);
        }
    });
    ChartRecorder recorder(*window_);
    const QStringList trace = recorder.record([&] { click(*window_, "Command2"); });

    QVERIFY(arrived);
    QCOMPARE(arrived->count(), 1);
    QCOMPARE(trace, stepTrace(stepsBefore));
    QCOMPARE(window_->stepNo(), stepNoAfter);
    QCOMPARE(window_->passNo(), passNoAfter);
    QCOMPARE(notAtRest(*window_), QStringList());

    // The chart goes on with the next figure.
    const QStringList next = recorder.record([&] { click(*window_, "Command2"); });
    QCOMPARE(next, stepTrace(stepsBefore + 1));
}

void FlowchartWindowTest::startDuringStepTakesEffectAtOnce()
{
    int intervalDuringStep = -1;
    int stepNoDuringStep = -1;
    QTimer::singleShot(0, window_.get(), [&] {
        postClick(*window_, "Command1");
        QTimer::singleShot(0, window_.get(), [&] {
            intervalDuringStep = timer1(*window_)->Interval();
            stepNoDuringStep = window_->stepNo();
        });
    });
    ChartRecorder recorder(*window_);
    const QStringList trace = recorder.record([&] { click(*window_, "Command2"); });

    QCOMPARE(intervalDuringStep, 800);
    QCOMPARE(stepNoDuringStep, 0);
    QCOMPARE(trace, stepTrace(0));
    QCOMPARE(window_->stepNo(), 1);
    QCOMPARE(timer1(*window_)->Interval(), 800);
}

// Once the window is closed the delay neither works nor pumps any more, so the Step runs out at
// once; the last window closed is what ends the program.
void FlowchartWindowTest::closingDuringStepEndsItPromptly()
{
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    std::uint64_t pumpsAtClose = 0;
    std::uint64_t iterationsAtClose = 0;
    QTimer::singleShot(0, window_.get(), [&] {
        window_->close();
        pumpsAtClose = window_->pacedDelay().pumps();
        iterationsAtClose = window_->pacedDelay().iterations();
    });
    click(*window_, "Command2");

    QVERIFY(window_->isClosed());
    QVERIFY(!window_->isVisible());
    QVERIFY(pumpsAtClose > 0);
    QCOMPARE(window_->pacedDelay().pumps(), pumpsAtClose);
    QCOMPARE(window_->pacedDelay().iterations(), iterationsAtClose);
    QCOMPARE(window_->stepNo(), 1);
    QCOMPARE(notAtRest(*window_), QStringList());
}

void FlowchartWindowTest::openingLook_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    addAtEachZoom("start terminal face", QPoint(2750, 620), Yellow);
    addAtEachZoom("decision face", QPoint(2400, 1855), Yellow);
    addAtEachZoom("statement group 1 face", QPoint(300, 2650), Yellow);
    addAtEachZoom("statement group 2 face", QPoint(5250, 2650), Yellow);
    addAtEachZoom("end terminal face", QPoint(2900, 4220), Yellow);
    addAtEachZoom("arrow under the start terminal", QPoint(3216, 1100), ArrowBlue);
    addAtEachZoom("Line1 to the left of the decision", QPoint(1500, 1830), ConnectorColour);
    addAtEachZoom("Line2 down to statement group 1", QPoint(840, 2000), ConnectorColour);
    addAtEachZoom("Line8 to the right of the decision", QPoint(5000, 1880), ConnectorColour);
    addAtEachZoom("Line7 down to statement group 2", QPoint(5760, 2100), ConnectorColour);
    addAtEachZoom("Line10_0 below statement group 1", QPoint(840, 3240), ConnectorColour);
    addAtEachZoom("Line9 joining the branches", QPoint(3000, 3480), ConnectorColour);
    addAtEachZoom("Line10_2 down to the end terminal", QPoint(3360, 3700), ConnectorColour);
    addAtEachZoom("Line4 is clipped away by its container", QPoint(5550, 3110), Green);
    addAtEachZoom("the decision covers the end of Line1", QPoint(2152, 1802), Green);
    addAtEachZoom("Line8 starts at the decision's right tip", QPoint(4380, 1880), ConnectorColour);
    addAtEachZoom("statement group 2 covers the bottom of its container", QPoint(5300, 2405),
                  IdleLight);
    addAtEachZoom("window between the figures", QPoint(1500, 800), Green);
}

void FlowchartWindowTest::openingLook()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    window_->setZoom(zoom);
    const forms::WindowProbe probe(*window_);
    QCOMPARE(probe.colourAt(at), colour);
}

void FlowchartWindowTest::openingShowsNoLitColourAndNoOutcome_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("clientPixels");

    QTest::newRow("at 100 %") << 1.0 << QSize(445, 346);
    QTest::newRow("at 200 %, twice as large") << 2.0 << QSize(890, 692);
}

void FlowchartWindowTest::openingShowsNoLitColourAndNoOutcome()
{
    QFETCH(double, zoom);
    QFETCH(QSize, clientPixels);

    window_->setZoom(zoom);
    const forms::WindowProbe probe(*window_);
    QCOMPARE(probe.image().size(), clientPixels);
    for (const QColor &lit : {LitLight, LitDark, LitFace})
        QCOMPARE(probe.countColour(lit, 8), 0);
    for (const QRect &area : {Label1Area, Label2Area}) {
        const QSize pixels = window_->scale().toPixels(QRectF(area)).size();
        QCOMPARE(probe.countColour(area, Green), pixels.width() * pixels.height());
    }
}

void FlowchartWindowTest::flashShowsTheLitPicture_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("litColour");
    QTest::addColumn<QColor>("restColour");

    addAtEachZoom("start terminal", 0, "Picture2", QRect(2700, 500, 150, 150), LitFace, Yellow);
    addAtEachZoom("decision", 1, "Picture5", QRect(2400, 1790, 150, 80), LitFace, Yellow);
    addAtEachZoom("statement group 1", 2, "Picture9", QRect(250, 2550, 150, 150), LitFace, Yellow);
    addAtEachZoom("statement group 2", 6, "Picture11", QRect(5200, 2550, 150, 150), LitFace,
                  Yellow);
    addAtEachZoom("end terminal", 3, "Picture13", QRect(2850, 4150, 150, 150), LitFace, Yellow);
    addAtEachZoom("True", 1, "Label1", Label1Area, Black, QColor());
    addAtEachZoom("False", 5, "Label2", Label2Area, Black, QColor());
}

// The grab is taken in the event pump right after the lit picture is first shown.
void FlowchartWindowTest::flashShowsTheLitPicture()
{
    QFETCH(double, zoom);
    QFETCH(int, stepsBefore);
    QFETCH(QString, lit);
    QFETCH(QRect, area);
    QFETCH(QColor, litColour);
    QFETCH(QColor, restColour);

    window_->setZoom(zoom);
    runSteps(stepsBefore);
    std::optional<forms::WindowProbe> midFlash;
    ChartRecorder recorder(*window_);
    recorder.onShown = [&](const QString &name) {
        if (name == lit && !midFlash)
            QTimer::singleShot(0, window_.get(), [&] { midFlash.emplace(*window_); });
    };
    click(*window_, "Command2");
    const forms::WindowProbe afterFlash(*window_);

    QVERIFY(midFlash);
    const QSize pixels = window_->scale().toPixels(QRectF(area)).size();
    const int allPixels = pixels.width() * pixels.height();
    constexpr int TextTolerance = 60;
    if (restColour.isValid()) {
        QCOMPARE(midFlash->countColour(area, litColour), allPixels);
        QCOMPARE(afterFlash.countColour(area, restColour), allPixels);
    } else {
        QVERIFY(midFlash->countColour(area, litColour, TextTolerance) > 0);
        QCOMPARE(afterFlash.countColour(area, litColour, TextTolerance), 0);
    }
}

void FlowchartWindowTest::ctrlPlusThreeTimesDoublesTheWindowSharply_data()
{
    QTest::addColumn<QPointF>("edge");
    QTest::addColumn<QPointF>("inward");
    QTest::addColumn<QColor>("outside");
    QTest::addColumn<QColor>("inside");

    QTest::newRow("left side of statement group 1")
        << QPointF(180, 2650) << QPointF(1, 0) << IdleLight << Yellow;
    QTest::newRow("right side of statement group 2")
        << QPointF(6420, 2650) << QPointF(-1, 0) << IdleDark << Yellow;
    QTest::newRow("top of the start terminal")
        << QPointF(2800, 380) << QPointF(0, 1) << IdleLight << Yellow;
    QTest::newRow("bottom of the end terminal")
        << QPointF(2900, 4468) << QPointF(0, -1) << IdleDark << Yellow;
    // Five pixels wide at 100 %, so its side lies 37.5 twips from its middle at every zoom.
    QTest::newRow("top side of Line9")
        << QPointF(3000, 3480 - 37.5) << QPointF(0, 1) << Green << ConnectorColour;
}

// Zoomed figures are drawn anew, not enlarged: a pixel and a half either side of where the edge
// falls is clear of it whichever way the box's place rounds, which a blurred enlargement of the
// look at 100 % would not be.
void FlowchartWindowTest::ctrlPlusThreeTimesDoublesTheWindowSharply()
{
    QFETCH(QPointF, edge);
    QFETCH(QPointF, inward);
    QFETCH(QColor, outside);
    QFETCH(QColor, inside);

    const QPoint topLeft = window_->pos();
    for (const double zoom : {1.25, 1.5, 2.0}) {
        QVERIFY(forms::pressZoomKey(*window_, Qt::Key_Plus));
        QCOMPARE(window_->zoom(), zoom);
    }

    const forms::WindowProbe probe(*window_);
    QCOMPARE(probe.image().size(), QSize(890, 692));
    QCOMPARE(window_->pos(), topLeft);
    const QPointF at = window_->scale().toPixelsF(edge);
    const auto pixel = [&](QPointF p) {
        return probe.image().pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
    };
    QCOMPARE(pixel(at - 1.5 * inward), outside);
    QCOMPARE(pixel(at + 1.5 * inward), inside);
}

DEMO_TEST_MAIN(FlowchartWindowTest)
#include "tst_flowchartwindow.moc"
