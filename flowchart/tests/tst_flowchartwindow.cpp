// SPDX-License-Identifier: MIT
// The flowchart window in use: the order in which a Step flashes the figures and labels, the
// timer run that Start begins, clicks that arrive during a Step, closing during a Step, what the
// window shows at opening, in the middle of a flash and at the screen's full resolution, and what
// a screen reader finds in it.
#include "accessibilitytesting.h"
#include "commandbutton.h"
#include "delayrecorder.h"
#include "demotest.h"
#include "flowchartwindow.h"
#include "formtesting.h"
#include "label.h"
#include "paceddelay.h"
#include "picturebox.h"
#include "testcolours.h"
#include "timer.h"
#include "windowprobe.h"

#include <QHash>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace testcolours;

namespace {

// The chart's five figures in their resting look. Each has a lit twin at the same position in the
// list below, so Picture4 goes with Picture5. Nothing reads the pairing by index: stepTrace()
// spells out the pairs, and these lists are used to walk all figures and to tell lit names from
// idle ones.
const QStringList IdlePictures = {"Picture1", "Picture4", "Picture8", "Picture10", "Picture12"};
const QStringList LitPictures = {"Picture2", "Picture5", "Picture9", "Picture11", "Picture13"};
const QStringList OutcomeLabels = {"Label1", "Label2"};
// Kept out of both lists because no Step flashes it. ChartRecorder does not watch it, and
// notAtRest() only checks that it is still shown.
const QString Arrow = QStringLiteral("Picture3_0");

// In twips, the same places as the Label1 and Label2 rows of controlsAsDescribed_data(). The tests
// count pixels inside them, so the two must be changed together.
const QRect Label1Area(1080, 1320, 855, 375);
const QRect Label2Area(4560, 1320, 1095, 495);

// The figure pictures, the arrow and the outcome labels, by name.
using Figures = QHash<QString, forms::Control *>;

// The controls that are not as they rest: every idle picture shown, every lit picture and
// outcome label hidden, the arrow shown.
QStringList notAtRest(const Figures &figures)
{
    // One entry for each control out of place. Tests compare the result with an empty list, so a
    // failure prints the names of the offending controls.
    QStringList wrong;
    for (const QString &name : IdlePictures + QStringList{Arrow}) {
        // A const QHash answers an unknown name with a default value, here a null pointer. init()
        // must therefore have filled in every name first; it fails before the test body runs if
        // one is missing.
        if (!figures[name]->isShown())
            wrong << name + " hidden";
    }
    for (const QString &name : LitPictures + OutcomeLabels) {
        if (figures[name]->isShown())
            wrong << name + " shown";
    }
    return wrong;
}

// Writes down, in order, each time a figure picture or an outcome label is shown or hidden, and
// each delay as it ends.
class ChartRecorder : public QObject
{
public:
    // Both this class and the DelayRecorder write to the one trace, which is what puts the flashes
    // and the delays in a single order.
    ChartRecorder(FlowchartWindow &window, const Figures &figures)
        : delays_(window.pacedDelay(), trace)
    {
        // Qt drops the filter by itself when the recorder is destroyed, so a test may make one
        // recorder after another on the same window.
        for (const QString &name : IdlePictures + LitPictures + OutcomeLabels)
            figures[name]->widget()->installEventFilter(this);
    }

    // The trace of what one click, or one emitted tick, does.
    QStringList record(const std::function<void()> &action)
    {
        // Entries left from earlier actions are dropped, so the result holds this action alone.
        // The action has to finish its Step before it returns, as a click does. A copy is
        // returned, which later events do not change.
        trace.clear();
        action();
        return trace;
    }

    // The lit pictures and labels in the order they were flashed.
    QStringList flashed() const
    {
        // Reduces the trace to one name per flash. Entries read "Picture2 shown", "Picture2
        // hidden" or "dell(28)"; the last has no space, so its whole text is taken as the name and
        // matches neither list.
        QStringList order;
        for (const QString &entry : trace) {
            const QString name = entry.section(' ', 0, 0);
            const bool lit = LitPictures.contains(name) || OutcomeLabels.contains(name);
            // A flash shows its picture four times, with only hidden, idle and delay entries
            // between, so comparing with the last name kept folds the four into one. Two flashes
            // of the same picture in a row would fold into one as well; the passes expected here
            // do not have that.
            if (lit && entry.endsWith(" shown") && (order.isEmpty() || order.last() != name))
                order << name;
        }
        return order;
    }

    // Called in each pass of the delays, counted from 1, before the event pump that follows it.
    void onPass(std::function<void(int pass)> action) { delays_.onPass = std::move(action); }
    // The pace of one iteration of each delay, in order.
    QList<std::chrono::nanoseconds> iterationPaces() const { return delays_.iterationPaces; }

    // Declared before delays_, which is handed a reference to it in the constructor: members are
    // built in order of declaration and destroyed in reverse, so the trace outlives its writer.
    QStringList trace;
    // Optional. It is called from inside the event filter, before the widget itself has handled
    // its Show event, so a callback that wants to see the control on screen has to put its work
    // off to the next event pump.
    std::function<void(const QString &)> onShown;

protected:
    // Sees Show and Hide events, which Qt sends to a child widget when it really appears or
    // disappears. A call that leaves the visibility as it is adds nothing to the trace.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            const bool shown = event->type() == QEvent::Show;
            // The entry is built from the object name, so the widgets' object names must equal the
            // names in the lists above for flashed() and stepTrace() to match. It is written
            // before onShown runs, so a callback finds it already in the trace.
            trace << watched->objectName() + (shown ? " shown" : " hidden");
            if (shown && onShown)
                onShown(watched->objectName());
        }
        // The event is only observed. Returning true would keep it from the widget.
        return false;
    }

private:
    forms::DelayRecorder delays_;
};

// The expected trace of a figure's flash: eight toggles, the lit picture shown on the even ones
// and the idle picture on the odd ones, with a delay after each. The eighth toggle is number 7, an
// odd one, so the figure ends idle. That makes 24 entries, 8 of them delays.
QStringList flash2(const QString &idle, const QString &lit)
{
    QStringList trace;
    for (int toggle = 0; toggle < 8; ++toggle) {
        const bool litShown = toggle % 2 == 0;
        // The idle picture's entry comes before the lit one's in both directions. Traces are
        // compared entry by entry, so swapping the two calls in the window would fail the tests.
        trace << idle + (litShown ? " hidden" : " shown") << lit + (litShown ? " shown" : " hidden")
              << "dell(28)";
    }
    return trace;
}

// The expected trace of an outcome label, which has no idle twin: shown and hidden four times with
// a shorter delay argument, ending hidden. That makes 16 entries, 8 of them delays.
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
    // Four Steps make a pass and two passes make the cycle: the True branch in the even pass, the
    // False branch in the odd one. The remainder lets a caller go past the end, so step 8 gives
    // the trace of step 0. Step 5 has 24 + 16 + 1 = 41 entries with 17 delays; step 2 has 25
    // entries with 9 delays.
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
    // Steps 3 and 7, the end terminal, which both passes share.
    default:
        return flash2("Picture12", "Picture13") << "dell(10)";
    }
}

// Five names for four Steps, because the decision's Step flashes its figure and then the outcome.
// Cutting a pass by Steps has to allow for this: three Steps cover four names.
const QStringList TruePass = {"Picture2", "Picture5", "Label1", "Picture9", "Picture13"};
const QStringList FalsePass = {"Picture2", "Picture5", "Label2", "Picture11", "Picture13"};

// How a screen reader describes the lit picture of a figure.
const QString Running = QStringLiteral("正在执行");

// The names of what a screen reader finds described as running.
QStringList running(FlowchartWindow &window)
{
    // Collects names by description. The lit pictures carry the description even while hidden, so
    // it is the restriction to shown elements that makes the result empty at rest and gives 逻辑表达式
    // while Picture5 is lit.
    QStringList names;
    for (QAccessibleInterface *element : forms::shownElements(window)) {
        if (element->text(QAccessible::Description) == Running)
            names << element->text(QAccessible::Name);
    }
    return names;
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data supplies the rows for the slot of the
// same name, and init() and cleanup() run around every row, so each row starts with a new window
// whose counters are at 0.
class FlowchartWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAsDescribed();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void stepsOfTwoPasses_data();
    void stepsOfTwoPasses();
    void zoomDuringAStepChangesNeitherFlashesNorCounters_data();
    void zoomDuringAStepChangesNeitherFlashesNorCounters();
    void startRunsStepsOnTheTimer_data();
    void startRunsStepsOnTheTimer();
    void startRunsTwoPassesOnTheRealTimer();
    void stepClickedDuringStepIsIgnored_data();
    void stepClickedDuringStepIsIgnored();
    void tickDuringStepIsIgnored();
    void startDuringStepTakesEffectAtOnce();
    void closingDuringStepEndsItPromptly();
    void openingLook_data();
    void openingLook();
    void openingShowsNoLitColourAndNoOutcome_data();
    void openingShowsNoLitColourAndNoOutcome();
    void flashShowsTheLitPicture_data();
    void flashShowsTheLitPicture();
    void flashShowsTheOutcome_data();
    void flashShowsTheOutcome();
    void ctrlPlusThreeTimesDoublesTheWindowSharply_data();
    void ctrlPlusThreeTimesDoublesTheWindowSharply();
    void stepsAtEachPace_data();
    void stepsAtEachPace();
    void paceKeyDuringAStepChangesNeitherFlashesNorCounters_data();
    void paceKeyDuringAStepChangesNeitherFlashesNorCounters();
    void presenterKeysPressTheButtons_data();
    void presenterKeysPressTheButtons();
    void presenterKeyDuringAStepActsAsAClick_data();
    void presenterKeyDuringAStepActsAsAClick();
    void controlsAsAScreenReaderReadsThem_data();
    void controlsAsAScreenReaderReadsThem();
    void nothingIsRunningAtRest();
    void litFigureTellsAScreenReaderWhichStepRuns_data();
    void litFigureTellsAScreenReaderWhichStepRuns();
    void everyShownElementIsNamed();
    void everyShownElementIsNamedThroughTwoPasses();
    void figuresAndConnectorsAreDrawnAtTheScreensResolution_data();
    void figuresAndConnectorsAreDrawnAtTheScreensResolution();

private:
    // Clicks Step the given number of times. Four Steps make one pass, so 5 leaves the chart
    // before the False decision of pass 1.
    void runSteps(int steps);
    // A Step clicked while a recorder watches, with another Step arriving during it; the trace
    // of the clicked Step.
    QStringList stepWithAnotherDuringIt(const std::function<void()> &another);
    // A Step clicked, the window grabbed in the event pump right after the named control is
    // first shown and again once the Step is over.
    struct FlashGrabs
    {
        // Empty when the named control was not shown during the Step, so a test has to check it
        // before using it.
        std::optional<forms::WindowProbe> midFlash;
        std::optional<forms::WindowProbe> afterFlash;
    };
    FlashGrabs stepAndGrabWhenShown(const QString &shown);

    // Owns the window. The plain pointers below and those in figures_ lead into it and are valid
    // only until cleanup() resets it; init() sets them all again.
    std::unique_ptr<FlowchartWindow> window_;
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::Timer *Timer1 = nullptr;
    Figures figures_;
};

void FlowchartWindowTest::init()
{
    // A new window for every row, so no Step count, zoom, pace or running timer carries over from
    // the row before.
    window_ = std::make_unique<FlowchartWindow>();
    // Set before any Step is clicked. The delays still go through their passes and pump events,
    // which the tests that hook into a pass or count pumps rely on.
    window_->pacedDelay().setPaced(false);
    FIND_CONTROL(Command1, *window_, "Command1");
    FIND_CONTROL(Command2, *window_, "Command2");
    FIND_CONTROL(Timer1, *window_, "Timer1");
    // The test object lives through all rows, so the hash still holds pointers into the previous
    // window here.
    figures_.clear();
    for (const QString &name : IdlePictures + LitPictures + OutcomeLabels + QStringList{Arrow}) {
        // Found as a plain QWidget because the names cover both picture boxes and labels. The
        // dynamic_cast then reaches the forms::Control they have in common, and gives null if a
        // widget is not one.
        QWidget *widget = nullptr;
        FIND_CONTROL(widget, *window_, name);
        figures_[name] = dynamic_cast<forms::Control *>(widget);
        QVERIFY2(figures_[name], qPrintable(name + " is not a control"));
    }
    // The window has to be on screen before a Step is recorded: Qt sends a child its Show event
    // only while its parent is visible, so traces would otherwise stay empty.
    QVERIFY(forms::showAndWait(*window_));
}

void FlowchartWindowTest::cleanup()
{
    window_.reset();
}

void FlowchartWindowTest::runSteps(int steps)
{
    // A click returns only when its Step is over, with all its flashes and delays, so the clicks
    // do not overlap and none of them is ignored.
    for (int step = 0; step < steps; ++step)
        forms::click(Command2);
}

void FlowchartWindowTest::windowAsDescribed()
{
    QCOMPARE(window_->caption(), QStringLiteral("Brelvo"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Brelvo"));
    // Twips and pixels at 100 % are 15 to 1: 6675 / 15 = 445 and 5190 / 15 = 346.
    QCOMPARE(window_->clientTwips(), QSize(6675, 5190));
    QCOMPARE(window_->size(), QSize(445, 346));
    QCOMPARE(window_->palette().color(QPalette::Window), Green);
    // Interval 0 means the timer is off. The timer tests read it the same way, as the sign that a
    // run has ended.
    QCOMPARE(Timer1->interval(), 0);
}

void FlowchartWindowTest::controlsAsDescribed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QString>("text");
    // The picture boxes, the labels and the buttons, at 100 % and again at 200 %.
    const auto rows = [](const char *name, const QRectF &twips, const char *text = "") {
        // One call adds a row for each zoom, so the 17 controls make 34 rows. Texts are decoded as
        // UTF-8 because the button captions are Chinese.
        forms::addZoomRows(name, {1.0, 2.0}, QString::fromLatin1(name), twips,
                           QString::fromUtf8(text));
    };
    rows("Picture1", QRectF(2520, 360, 1455, 615));
    rows("Picture2", QRectF(2520, 360, 1455, 615));
    rows("Picture3_0", QRectF(3120, 960, 255, 450));
    // An idle picture and its lit twin need not lie in the same place, so both have rows. The idle
    // decision starts at 2150 and is 2295 wide; the lit one starts at 2180 and is 2195 wide.
    rows("Picture4", QRectF(2150, 1380, 2295, 975));
    rows("Picture5", QRectF(2180, 1348, 2195, 975));
    rows("Picture8", QRectF(148, 2400, 1575, 615));
    rows("Picture9", QRectF(120, 2400, 1695, 615));
    rows("Picture10", QRectF(4840, 2400, 1695, 615));
    rows("Picture11", QRectF(4838, 2400, 1695, 615));
    rows("Picture12", QRectF(2628, 3960, 1575, 615));
    rows("Picture13", QRectF(2640, 3960, 1575, 615));
    rows("Picture7", QRectF(600, 1800, 1575, 560));
    rows("Picture16", QRectF(4320, 1850, 1935, 560));
    rows("Label1", QRectF(1080, 1320, 855, 375), "True");
    rows("Label2", QRectF(4560, 1320, 1095, 495), "False");
    rows("Command1", QRectF(360, 4200, 1215, 615), "开始");
    rows("Command2", QRectF(4920, 4200, 1335, 615), "步进");
}

void FlowchartWindowTest::controlsAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QString, name);
    QFETCH(QRectF, twips);
    QFETCH(QString, text);
    // The zoom is set on the window and the control is then measured, so the 200 % rows also cover
    // the window passing its zoom on to its controls.
    window_->setZoom(zoom);
    QWidget *widget = nullptr;
    FIND_CONTROL(widget, *window_, name);
    // Twips stay as described; the pixels grow with the zoom.
    QVERIFY(forms::isPlacedAt(*widget, twips));
    // Read through Qt's property system, so the one line serves labels and buttons without knowing
    // the class.
    QCOMPARE(widget->property("text").toString(), text);
}

void FlowchartWindowTest::stepsOfTwoPasses_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<int>("stepNoAfter");
    QTest::addColumn<int>("passNoAfter");

    // In every row the counters after the Step follow from the clicks so far, n = stepsBefore + 1:
    // stepNo is n % 4 and passNo is n / 4. With stepsBefore 3, n is 4, which gives stepNo 0 and
    // passNo 1.
    QTest::newRow("pass 0 flashes the start terminal") << 0 << 1 << 0;
    QTest::newRow("pass 0 flashes the decision, then True") << 1 << 2 << 0;
    QTest::newRow("pass 0 flashes statement group 1") << 2 << 3 << 0;
    QTest::newRow("pass 0 ends at the end terminal") << 3 << 0 << 1;
    QTest::newRow("pass 1 flashes the start terminal") << 4 << 1 << 1;
    QTest::newRow("pass 1 flashes the decision, then False") << 5 << 2 << 1;
    QTest::newRow("pass 1 flashes statement group 2") << 6 << 3 << 1;
    QTest::newRow("pass 1 ends at the end terminal") << 7 << 0 << 2;
}

void FlowchartWindowTest::stepsOfTwoPasses()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, stepNoAfter);
    QFETCH(int, passNoAfter);

    // Run before the recorder exists, so these Steps only bring the chart to the one under test.
    runSteps(stepsBefore);
    ChartRecorder recorder(*window_, figures_);
    const QStringList trace = recorder.record([&] { forms::click(Command2); });

    QCOMPARE(trace, stepTrace(stepsBefore));
    QCOMPARE(window_->stepNo(), stepNoAfter);
    QCOMPARE(window_->passNo(), passNoAfter);
    // The trace shows the order of the changes; this checks the state they add up to, including
    // the arrow, which the recorder does not watch.
    QCOMPARE(notAtRest(figures_), QStringList());
}

void FlowchartWindowTest::zoomDuringAStepChangesNeitherFlashesNorCounters_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<int>("stepNoAfter");
    QTest::addColumn<int>("passNoAfter");
    QTest::addColumn<double>("zoomBefore");
    QTest::addColumn<QKeySequence>("zoomKeys");
    QTest::addColumn<double>("zoomAfter");

    // One text can hold several keys parted by commas. A QKeySequence takes at most four, so no
    // row can ask for more.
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
    // Zoom goes by fixed levels, not by a factor: up from 1.0 to 1.25 and 1.5, then back down to
    // 1.25.
    QTest::newRow("Ctrl++ twice and Ctrl+- during statement group 2")
        << 6 << 3 << 1 << 1.0 << keys("Ctrl++, Ctrl++, Ctrl+-") << 1.25;
    QTest::newRow("Ctrl++ during the end terminal of pass 1")
        << 7 << 0 << 2 << 1.0 << keys("Ctrl++") << 1.25;
}

// The keys are handled in the Step's event pump: the same flashes and counters as without them.
void FlowchartWindowTest::zoomDuringAStepChangesNeitherFlashesNorCounters()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, stepNoAfter);
    QFETCH(int, passNoAfter);
    QFETCH(double, zoomBefore);
    QFETCH(QKeySequence, zoomKeys);
    QFETCH(double, zoomAfter);

    window_->setZoom(zoomBefore);
    runSteps(stepsBefore);
    QVERIFY(forms::activateAndWait(*window_));
    ChartRecorder recorder(*window_, figures_);
    const QStringList expected = stepTrace(stepsBefore);
    // One key in each pass from the middle of the Step on; the zoom is read in every pass, so
    // the last one read is the zoom the Step saw before it ended.
    const int middlePass = int(expected.filter("dell(").size()) * forms::PacedDelay::Passes / 2;
    // Written in every pass and read after the Step. It stays 0, which is no zoom level, if the
    // delays make no pass.
    double zoomDuringStep = 0;
    recorder.onPass([&](int pass) {
        // Passes are counted from 1 across the whole Step, not per delay. The difference is 0 in
        // the middle pass, so three keys go out in passes middlePass, middlePass + 1 and
        // middlePass + 2, one for each pump.
        const int key = pass - middlePass;
        if (key >= 0 && key < zoomKeys.count())
            forms::postKey(window_.get(), zoomKeys[key]);
        // onPass runs before the pump of its pass, so a key posted here changes the zoom only as
        // the next pass reads it. The keys must therefore end before the last pass, which starting
        // in the middle ensures.
        zoomDuringStep = window_->zoom();
    });
    const QStringList trace = recorder.record([&] { forms::click(Command2); });

    QCOMPARE(trace, expected);
    QCOMPARE(window_->stepNo(), stepNoAfter);
    QCOMPARE(window_->passNo(), passNoAfter);
    QCOMPARE(notAtRest(figures_), QStringList());
    QCOMPARE(window_->zoom(), zoomAfter);
    // The final zoom alone would also be right if the keys had been handled after the Step. This
    // value was read inside it.
    QCOMPARE(zoomDuringStep, zoomAfter);
}

void FlowchartWindowTest::startRunsStepsOnTheTimer_data()
{
    QTest::addColumn<int>("manualSteps");
    QTest::addColumn<int>("startClicks");
    QTest::addColumn<int>("timerSteps");
    QTest::addColumn<QStringList>("flashed");
    QTest::addColumn<int>("passNoAfter");
    QTest::addColumn<int>("intervalAfter");

    // The run ends by itself: the eighth tick completes the second pass and the interval is 0
    // again.
    QTest::newRow("from a fresh window: the True pass, then the False pass")
        << 0 << 1 << 8 << TruePass + FalsePass << 2 << 0;
    // Manual and timed Steps count together, 3 + 5 = 8. The three manual Steps flashed the first
    // four names of the True pass, so mid(4) leaves only Picture13 of it.
    QTest::newRow("three manual steps leave five for the timer")
        << 3 << 1 << 5 << TruePass.mid(4) + FalsePass << 2 << 0;
    QTest::newRow("Start twice changes nothing") << 0 << 2 << 8 << TruePass + FalsePass << 2 << 0;
    // Started when passNo is already 2, the timer is not stopped, so the loop ends at its cap.
    // Twelve ticks are three passes, numbers 2, 3 and 4, which take True, False and True and bring
    // passNo to 5.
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
        forms::click(Command1);
        // Checked after every press, so a second Start that switched the timer off or changed its
        // interval would show up here.
        QCOMPARE(Timer1->interval(), 800);
    }

    // Ends the loop for the row in which the timer keeps running. It is a multiple of four, so
    // that row too finishes on a whole pass with stepNo 0.
    constexpr int MostTicks = 12;
    static_assert(MostTicks > 8, "enough ticks to see a run go on past two passes");
    ChartRecorder recorder(*window_, figures_);
    int ticks = 0;
    // The interval is looked at before each tick, so ticks ends up as the number of Steps the
    // timer was allowed to run.
    while (Timer1->interval() > 0 && ticks < MostTicks) {
        // The emit calls the window's handler directly and returns after the whole Step. The loop
        // does not run the event loop in between, so a real tick can only come up in a Step's own
        // event pump, where it is ignored.
        emit Timer1->timeout();
        ++ticks;
    }

    QCOMPARE(recorder.flashed(), flashed);
    QCOMPARE(ticks, timerSteps);
    QCOMPARE(window_->stepNo(), 0);
    QCOMPARE(window_->passNo(), passNoAfter);
    QCOMPARE(Timer1->interval(), intervalAfter);
    QCOMPARE(notAtRest(figures_), QStringList());
}

void FlowchartWindowTest::startRunsTwoPassesOnTheRealTimer()
{
    // Used without record(), so the trace collects everything from here on, over all the ticks.
    ChartRecorder recorder(*window_, figures_);
    forms::click(Command1);
    // Waits by running the event loop, which is what lets the real timer tick. Two Steps at 800 ms
    // need about 1.6 s of the 5 s allowed.
    QTRY_COMPARE_WITH_TIMEOUT(window_->stepNo(), 2, 5000);
    // Start again in the middle of the run. The comparison of the flashes below shows that it
    // neither restarts the chart nor drops a Step.
    forms::click(Command1);
    // Six Steps are left, about 4.8 s of ticks, with the rest of the 15 s as slack for a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(Timer1->interval(), 0, 15000);

    QCOMPARE(recorder.flashed(), TruePass + FalsePass);
    QCOMPARE(window_->stepNo(), 0);
    QCOMPARE(window_->passNo(), 2);
}

QStringList FlowchartWindowTest::stepWithAnotherDuringIt(const std::function<void()> &another)
{
    // Queued before the click, so the action waits for the next event pump, which is one in the
    // Step's delays. It has to be queued first: the click does not return until the Step is over.
    QTimer::singleShot(0, window_.get(), another);
    ChartRecorder recorder(*window_, figures_);
    // The recorder goes out of scope with this call, so a test can set up a new one for the
    // following Step.
    return recorder.record([&] { forms::click(Command2); });
}

// A Step clicked during each of the Steps of two passes: the same Steps as without it.
FlowchartWindowTest::FlashGrabs FlowchartWindowTest::stepAndGrabWhenShown(const QString &shown)
{
    // Both grabs are filled during this one call. The callbacks hold it by reference, which works
    // because the click returns only after the Step's pumps have run them.
    FlashGrabs grabs;
    ChartRecorder recorder(*window_, figures_);
    recorder.onShown = [&](const QString &name) {
        // The grab is put off with a zero timer because at this point the control is only on its
        // way to being shown. It then runs in the pump of the delay that follows. The control is
        // shown four times in a flash, and the check for an existing grab keeps the first one.
        if (name == shown && !grabs.midFlash)
            QTimer::singleShot(0, window_.get(), [&] { grabs.midFlash.emplace(*window_); });
    };
    forms::click(Command2);
    // Taken after the click has returned, when the control must be hidden again.
    grabs.afterFlash.emplace(*window_);
    return grabs;
}

void FlowchartWindowTest::stepClickedDuringStepIsIgnored_data()
{
    // The same rows, because a click during a Step must leave exactly what the Step alone leaves.
    stepsOfTwoPasses_data();
}

void FlowchartWindowTest::stepClickedDuringStepIsIgnored()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, stepNoAfter);
    QFETCH(int, passNoAfter);

    runSteps(stepsBefore);
    // Counts the button's signal, not the Steps. That is how the test tells a click that was
    // delivered and ignored from one that did not arrive.
    QSignalSpy clicks(Command2, &forms::CommandButton::clicked);
    // Queued as a person's click is queued while the window is busy.
    const QStringList trace = stepWithAnotherDuringIt([&] { forms::postClick(Command2); });

    // Both clicks reached the button, so it stays enabled during a Step and it is the window that
    // turns the second away.
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(trace, stepTrace(stepsBefore));
    QCOMPARE(window_->stepNo(), stepNoAfter);
    QCOMPARE(window_->passNo(), passNoAfter);
    QCOMPARE(notAtRest(figures_), QStringList());

    // The chart goes on with the next figure.
    ChartRecorder recorder(*window_, figures_);
    // The ignored click is not kept for later either. After the last row this is step 8, which
    // stepTrace() takes as step 0.
    QCOMPARE(recorder.record([&] { forms::click(Command2); }), stepTrace(stepsBefore + 1));
}

void FlowchartWindowTest::tickDuringStepIsIgnored()
{
    // Brings the chart to the decision of the False pass, a Step of 17 delays with both a figure
    // and an outcome.
    runSteps(5);
    QSignalSpy ticks(Timer1, &forms::Timer::timeout);
    const QStringList trace = stepWithAnotherDuringIt([&] { emit Timer1->timeout(); });

    // Only the emitted tick: Start has not been clicked, so the timer adds none of its own.
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(trace, stepTrace(5));
    // One Step on from 5 clicks, so 6 % 4 = 2. A tick that was not ignored would leave 3.
    QCOMPARE(window_->stepNo(), 2);
    QCOMPARE(window_->passNo(), 1);
    QCOMPARE(notAtRest(figures_), QStringList());
}

void FlowchartWindowTest::startDuringStepTakesEffectAtOnce()
{
    // Neither value can be -1 once it has been read, so a reading that did not take place fails
    // the comparisons.
    int intervalDuringStep = -1;
    int stepNoDuringStep = -1;
    const QStringList trace = stepWithAnotherDuringIt([&] {
        forms::postClick(Command1);
        // Queued after the posted click, so the values are read once Start has been handled but
        // while the Step is still running.
        QTimer::singleShot(0, window_.get(), [&] {
            intervalDuringStep = Timer1->interval();
            stepNoDuringStep = window_->stepNo();
        });
    });

    QCOMPARE(intervalDuringStep, 800);
    // The Step is still under way at the reading: stepNo is 0 there and 1 after the click returns.
    QCOMPARE(stepNoDuringStep, 0);
    // Start handled in the middle leaves the flashes of the running Step as they are.
    QCOMPARE(trace, stepTrace(0));
    QCOMPARE(window_->stepNo(), 1);
    QCOMPARE(Timer1->interval(), 800);
}

// Once the window is closed the delay neither works nor pumps any more, so the Step runs out at
// once; the last window closed is what ends the program.
void FlowchartWindowTest::closingDuringStepEndsItPromptly()
{
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Both counts are taken right after close() and compared again after the Step, so a single
    // further pass or pump would show.
    std::uint64_t pumpsAtClose = 0;
    std::uint64_t iterationsAtClose = 0;
    QTimer::singleShot(0, window_.get(), [&] {
        window_->close();
        pumpsAtClose = window_->pacedDelay().pumps();
        iterationsAtClose = window_->pacedDelay().iterations();
    });
    forms::click(Command2);

    QVERIFY(window_->isClosed());
    QVERIFY(!window_->isVisible());
    // A count above 0 shows that the close happened inside one of the Step's pumps and not before
    // it began.
    QVERIFY(pumpsAtClose > 0);
    QCOMPARE(window_->pacedDelay().pumps(), pumpsAtClose);
    QCOMPARE(window_->pacedDelay().iterations(), iterationsAtClose);
    // The Step is not broken off: it goes through its remaining toggles without waiting and still
    // counts.
    QCOMPARE(window_->stepNo(), 1);
    // Holds although the window is no longer visible, so isShown() has to report a control's own
    // state and not whether it can be seen on screen.
    QCOMPARE(notAtRest(figures_), QStringList());
}

void FlowchartWindowTest::openingLook_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    // The points are in twips, so one point serves both zooms.
    const auto rows = [](const char *name, QPoint at, QColor colour) {
        forms::addZoomRows(name, {1.0, 2.0}, at, colour);
    };
    rows("start terminal face", QPoint(2750, 620), IdleFace);
    rows("decision face", QPoint(2400, 1855), IdleFace);
    rows("statement group 1 face", QPoint(300, 2650), IdleFace);
    rows("statement group 2 face", QPoint(5250, 2650), IdleFace);
    rows("end terminal face", QPoint(2900, 4220), IdleFace);
    rows("arrow under the start terminal", QPoint(3216, 1100), ArrowBlue);
    rows("Line1 to the left of the decision", QPoint(1500, 1830), Connector);
    rows("Line2 down to statement group 1", QPoint(840, 2000), Connector);
    rows("Line8 to the right of the decision", QPoint(5000, 1880), Connector);
    rows("Line7 down to statement group 2", QPoint(5760, 2100), Connector);
    rows("Line10_0 below statement group 1", QPoint(840, 3240), Connector);
    rows("Line9 joining the branches", QPoint(3000, 3480), Connector);
    rows("Line10_2 down to the end terminal", QPoint(3360, 3700), Connector);
    rows("Line4 is clipped away by its container", QPoint(5550, 3110), Green);
    // Picture7, which ends at 2175, and the decision, which starts at 2150, overlap by 25 twips.
    // The point at 2152 lies in both, and Green means that the decision is on top with its corner
    // outside the shape.
    rows("the decision covers the end of Line1", QPoint(2152, 1802), Green);
    // The other side is stacked the opposite way. The decision's box reaches to 2150 + 2295 = 4445
    // and Picture16 starts at 4320, yet the connector shows at 4380.
    rows("Line8 starts at the decision's right tip", QPoint(4380, 1880), Connector);
    // Picture16 ends at 1850 + 560 = 2410 and statement group 2 starts at 2400, so 2405 lies in
    // both boxes and shows the figure's light edge.
    rows("statement group 2 covers the bottom of its container", QPoint(5300, 2405), IdleLight);
    rows("window between the figures", QPoint(1500, 800), Green);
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
    QCOMPARE(probe.size(), clientPixels);
    // Counted over the whole window with a tolerance, so a blended shade close to a lit colour
    // counts as well.
    for (const QColor &lit : {LitLight, LitDark, LitFace})
        QCOMPARE(probe.countColour(lit, ShadeTolerance), 0);
    // Every pixel of the label areas has to be plain window colour. The expected count comes from
    // the probe because it grows with the zoom.
    for (const QRect &area : {Label1Area, Label2Area})
        QCOMPARE(probe.countColour(area, Green), probe.area(area));
}

void FlowchartWindowTest::flashShowsTheLitPicture_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QRect>("area");

    // The areas are small patches inside the faces, clear of borders and text, so one colour can
    // be expected to fill them. Statement group 2 needs six Steps before it, since only the False
    // pass reaches it.
    const auto rows = [](const char *name, int stepsBefore, const char *lit, QRect area) {
        forms::addZoomRows(name, {1.0, 2.0}, stepsBefore, QString::fromLatin1(lit), area);
    };
    rows("start terminal", 0, "Picture2", QRect(2700, 500, 150, 150));
    rows("decision", 1, "Picture5", QRect(2400, 1790, 150, 80));
    rows("statement group 1", 2, "Picture9", QRect(250, 2550, 150, 150));
    rows("statement group 2", 6, "Picture11", QRect(5200, 2550, 150, 150));
    rows("end terminal", 3, "Picture13", QRect(2850, 4150, 150, 150));
}

// The grab is taken in the event pump right after the lit picture is first shown: the face is
// blue all over, and yellow again once the flash is over.
void FlowchartWindowTest::flashShowsTheLitPicture()
{
    QFETCH(double, zoom);
    QFETCH(int, stepsBefore);
    QFETCH(QString, lit);
    QFETCH(QRect, area);

    // Zoomed before any Step, so the lit picture is shown for the first time at this size.
    window_->setZoom(zoom);
    runSteps(stepsBefore);
    const FlashGrabs grabs = stepAndGrabWhenShown(lit);

    // Checked first because the next line looks into the grab.
    QVERIFY(grabs.midFlash);
    // Compared with the probe's own count for the patch: 150 twips are 10 pixels at 100 % and 20
    // at 200 %.
    QCOMPARE(grabs.midFlash->countColour(area, LitFace), grabs.midFlash->area(area));
    QCOMPARE(grabs.afterFlash->countColour(area, IdleFace), grabs.afterFlash->area(area));
}

void FlowchartWindowTest::flashShowsTheOutcome_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("area");

    // One Step before leads to the decision of the True pass and five to that of the False pass,
    // the two Steps that show an outcome.
    forms::addZoomRows("True", {1.0, 2.0}, 1, QStringLiteral("Label1"), Label1Area);
    forms::addZoomRows("False", {1.0, 2.0}, 5, QStringLiteral("Label2"), Label2Area);
}

// The outcome's text shows while its label is first shown, and nothing of it after the flash.
void FlowchartWindowTest::flashShowsTheOutcome()
{
    QFETCH(double, zoom);
    QFETCH(int, stepsBefore);
    QFETCH(QString, label);
    QFETCH(QRect, area);

    window_->setZoom(zoom);
    runSteps(stepsBefore);
    const FlashGrabs grabs = stepAndGrabWhenShown(label);

    QVERIFY(grabs.midFlash);
    // Some text is enough here, since how many pixels it covers depends on the font. After the
    // flash the same tolerance must find none.
    QVERIFY(grabs.midFlash->countColour(area, Text, TextTolerance) > 0);
    QCOMPARE(grabs.afterFlash->countColour(area, Text, TextTolerance), 0);
}

void FlowchartWindowTest::ctrlPlusThreeTimesDoublesTheWindowSharply_data()
{
    QTest::addColumn<QPointF>("edge");
    QTest::addColumn<QPointF>("inward");
    QTest::addColumn<QColor>("outside");
    QTest::addColumn<QColor>("inside");

    // The inward vector points from the outside colour to the inside colour. On a right or bottom
    // side it is therefore negative.
    QTest::newRow("left side of statement group 1")
        << QPointF(180, 2650) << QPointF(1, 0) << IdleLight << IdleFace;
    QTest::newRow("right side of statement group 2")
        << QPointF(6420, 2650) << QPointF(-1, 0) << IdleDark << IdleFace;
    QTest::newRow("top of the start terminal")
        << QPointF(2800, 380) << QPointF(0, 1) << IdleLight << IdleFace;
    QTest::newRow("bottom of the end terminal")
        << QPointF(2900, 4468) << QPointF(0, -1) << IdleDark << IdleFace;
    // Five pixels wide at 100 %, so its side lies 37.5 twips from its middle at every zoom.
    QTest::newRow("top side of Line9")
        << QPointF(3000, 3480 - 37.5) << QPointF(0, 1) << Green << Connector;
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

    // Noted before zooming: the window grows to the right and downwards and its top left corner
    // stays put.
    const QPoint topLeft = window_->pos();
    // The levels that three presses go through. The zoom is checked after each press, so a failure
    // shows which one went wrong.
    for (const double zoom : {1.25, 1.5, 2.0}) {
        QVERIFY(forms::pressZoomKey(*window_, Qt::Key_Plus));
        QCOMPARE(window_->zoom(), zoom);
    }

    const forms::WindowProbe probe(*window_);
    QCOMPARE(probe.size(), QSize(890, 692));
    QCOMPARE(window_->pos(), topLeft);
    // Left as a fraction, since rounding here could move the sample points over the edge. At 200 %
    // a pixel is 7.5 twips, so the side at 180 lies at pixel 24 and the samples at 22.5 and 25.5.
    const QPointF at = window_->scale().toPixelsF(edge);
    QCOMPARE(probe.colourAtPixel(at - 1.5 * inward), outside);
    QCOMPARE(probe.colourAtPixel(at + 1.5 * inward), inside);
}

void FlowchartWindowTest::stepsAtEachPace_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<int>("iterationNanoseconds");
    QTest::addColumn<int>("pacedInterval");
    QTest::addColumn<QString>("title");
    // Time is divided by the pace: at 25 %, 250 ns become 1000 ns and 800 ms become 3200 ms. The
    // title names the pace only when it is not full.
    QTest::newRow("full pace") << 1.0 << 250 << 800 << "Brelvo";
    QTest::newRow("50 %") << 0.5 << 500 << 1600 << "Brelvo — 慢放 50%";
    QTest::newRow("25 %") << 0.25 << 1000 << 3200 << "Brelvo — 慢放 25%";
}

// Slow motion stretches the time and nothing else: the same flashes and pumps, each delay asked
// for the stretched pace, the timer's 800 ms stretched alike.
void FlowchartWindowTest::stepsAtEachPace()
{
    QFETCH(double, pace);
    QFETCH(int, iterationNanoseconds);
    QFETCH(int, pacedInterval);
    QFETCH(QString, title);

    window_->setPace(pace);
    QCOMPARE(window_->windowTitle(), title);
    // Leads to the decision, the Step with the most delays and with both delay arguments in it.
    runSteps(1);
    ChartRecorder recorder(*window_, figures_);
    // The pump count runs on over the window's life, so the Step's share is the difference.
    const std::uint64_t pumpsBefore = window_->pacedDelay().pumps();
    const QStringList trace = recorder.record([&] { forms::click(Command2); });

    QCOMPARE(trace, stepTrace(1));
    const auto delays = recorder.iterationPaces().size();
    // One pace for each delay in the trace, here 8 + 8 + 1 = 17.
    QCOMPARE(delays, trace.filter("dell(").size());
    QCOMPARE(
        recorder.iterationPaces(),
        QList<std::chrono::nanoseconds>(delays, std::chrono::nanoseconds(iterationNanoseconds)));
    // One pump in each pass at every pace: slow motion must not leave the window less responsive,
    // nor add pumps.
    QCOMPARE(window_->pacedDelay().pumps() - pumpsBefore,
             std::uint64_t(delays) * forms::PacedDelay::Passes);
    QCOMPARE(window_->stepNo(), 2);
    QCOMPARE(window_->passNo(), 0);

    forms::click(Command1);
    // interval() keeps the unstretched value, so code that reads it does not see the pace. Only
    // pacedInterval() is stretched.
    QCOMPARE(Timer1->interval(), 800);
    QCOMPARE(Timer1->pacedInterval(), pacedInterval);
}

void FlowchartWindowTest::paceKeyDuringAStepChangesNeitherFlashesNorCounters_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<double>("paceBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("paceAfter");
    QTest::addColumn<int>("delaysAtPaceBefore");
    // The key is handled in the pump after the middle pass of the Step; the delay running then
    // keeps its pace, every later one takes the new.
    QTest::newRow("Ctrl+[ during the decision") << 1 << 1.0 << int(Qt::Key_BracketLeft) << 0.5 << 9;
    // This Step has 9 delays. Its middle pass falls in the fifth, so five delays keep 0.25 and
    // four take 0.5. The decision above has 17, which puts the middle in the ninth.
    QTest::newRow("Ctrl+] during statement group 1")
        << 2 << 0.25 << int(Qt::Key_BracketRight) << 0.5 << 5;
}

void FlowchartWindowTest::paceKeyDuringAStepChangesNeitherFlashesNorCounters()
{
    QFETCH(int, stepsBefore);
    QFETCH(double, paceBefore);
    QFETCH(int, key);
    QFETCH(double, paceAfter);
    QFETCH(int, delaysAtPaceBefore);

    window_->setPace(paceBefore);
    runSteps(stepsBefore);
    QVERIFY(forms::activateAndWait(*window_));
    ChartRecorder recorder(*window_, figures_);
    const QStringList expected = stepTrace(stepsBefore);
    const int delays = int(expected.filter("dell(").size());
    // The Step's delays times the passes in each, halved. Since the number of delays is odd, this
    // falls inside a delay and not between two.
    const int middlePass = delays * forms::PacedDelay::Passes / 2;
    recorder.onPass([&](int pass) {
        // Exactly one pass, so the key goes out once.
        if (pass == middlePass)
            forms::postKey(window_.get(), Qt::ControlModifier | Qt::Key(key));
    });
    const QStringList trace = recorder.record([&] { forms::click(Command2); });

    QCOMPARE(trace, expected);
    QCOMPARE(window_->stepNo(), (stepsBefore + 1) % 4);
    QCOMPARE(window_->passNo(), 0);
    QCOMPARE(window_->pace(), paceAfter);
    const auto iteration = [](double pace) {
        // Full pace is 250 ns for an iteration, so 0.5 gives 500 and 0.25 gives 1000.
        return std::chrono::nanoseconds(qRound(250 / pace));
    };
    // The paces in the order of the delays: a change taking effect one delay early or late fails
    // here, even though the final pace is right.
    QCOMPARE(
        recorder.iterationPaces(),
        QList<std::chrono::nanoseconds>(delaysAtPaceBefore, iteration(paceBefore)) +
            QList<std::chrono::nanoseconds>(delays - delaysAtPaceBefore, iteration(paceAfter)));
}

void FlowchartWindowTest::presenterKeysPressTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("startClicks");
    QTest::addColumn<int>("stepClicks");
    QTest::addColumn<int>("stepNoAfter");
    QTest::addColumn<int>("intervalAfter");
    QTest::addColumn<QStringList>("flashed");
    // Each key is tried with the focus on either button, since the key and not the focus has to
    // decide which button is pressed.
    QTest::newRow("Page Down steps, the focus on 开始")
        << int(Qt::Key_PageDown) << "Command1" << 0 << 1 << 1 << 0 << QStringList{"Picture2"};
    QTest::newRow("Page Down steps, the focus on 步进")
        << int(Qt::Key_PageDown) << "Command2" << 0 << 1 << 1 << 0 << QStringList{"Picture2"};
    // Start itself flashes nothing and leaves stepNo at 0: the first Step waits for the timer.
    QTest::newRow("Page Up starts, the focus on 开始")
        << int(Qt::Key_PageUp) << "Command1" << 1 << 0 << 0 << 800 << QStringList();
    QTest::newRow("Page Up starts, the focus on 步进")
        << int(Qt::Key_PageUp) << "Command2" << 1 << 0 << 0 << 800 << QStringList();
}

void FlowchartWindowTest::presenterKeysPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(int, startClicks);
    QFETCH(int, stepClicks);
    QFETCH(int, stepNoAfter);
    QFETCH(int, intervalAfter);
    QFETCH(QStringList, flashed);

    QWidget *focused = nullptr;
    FIND_CONTROL(focused, *window_, focus);
    // Focus is set before the spies and the recorder exist, so nothing it causes is counted.
    QVERIFY(forms::focusOn(*window_, *focused));
    QSignalSpy starts(Command1, &forms::CommandButton::clicked);
    QSignalSpy steps(Command2, &forms::CommandButton::clicked);
    ChartRecorder recorder(*window_, figures_);
    QVERIFY(forms::pressKey(*window_, Qt::Key(key)));

    QCOMPARE(starts.count(), startClicks);
    QCOMPARE(steps.count(), stepClicks);
    QCOMPARE(window_->stepNo(), stepNoAfter);
    QCOMPARE(Timer1->interval(), intervalAfter);
    // Read straight after the key press, so the press has to run the whole Step before it returns,
    // as a click does.
    QCOMPARE(recorder.flashed(), flashed);
}

void FlowchartWindowTest::presenterKeyDuringAStepActsAsAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("startClicks");
    QTest::addColumn<int>("stepClicks");
    QTest::addColumn<int>("intervalAfter");
    // Two clicks, the one that began the Step and the one from the key, but only one Step.
    QTest::newRow("Page Down is ignored as a click on 步进 is")
        << int(Qt::Key_PageDown) << 0 << 2 << 0;
    QTest::newRow("Page Up starts the timer at once") << int(Qt::Key_PageUp) << 1 << 1 << 800;
}

// Handled in the Step's event pump, through the same handler as a click.
void FlowchartWindowTest::presenterKeyDuringAStepActsAsAClick()
{
    QFETCH(int, key);
    QFETCH(int, startClicks);
    QFETCH(int, stepClicks);
    QFETCH(int, intervalAfter);

    QVERIFY(forms::activateAndWait(*window_));
    QSignalSpy starts(Command1, &forms::CommandButton::clicked);
    QSignalSpy steps(Command2, &forms::CommandButton::clicked);
    // Stays -1 if the reading does not take place during the Step, which neither expected value
    // matches.
    int intervalDuringStep = -1;
    const QStringList trace = stepWithAnotherDuringIt([&] {
        // The key is posted and the reading queued behind it, so the interval is read after the
        // key's effect and before the Step ends.
        forms::postKey(window_.get(), Qt::Key(key));
        QTimer::singleShot(0, window_.get(), [&] { intervalDuringStep = Timer1->interval(); });
    });

    QCOMPARE(trace, stepTrace(0));
    QCOMPARE(starts.count(), startClicks);
    QCOMPARE(steps.count(), stepClicks);
    QCOMPARE(intervalDuringStep, intervalAfter);
    QCOMPARE(window_->stepNo(), 1);
    QCOMPARE(window_->passNo(), 0);
}

void FlowchartWindowTest::controlsAsAScreenReaderReadsThem_data()
{
    using forms::Reading;
    QTest::addColumn<Reading>("reading");
    // An idle figure and its lit twin read under the same name. The description is all that tells
    // them apart, so it is left empty unless a row passes Running.
    const auto image = [](const char *control, const char *name,
                          const QString &description = QString()) {
        return Reading{QString::fromLatin1(control), QAccessible::Graphic, QString::fromUtf8(name),
                       description};
    };
    QTest::newRow("start terminal") << image("Picture1", "开始");
    QTest::newRow("start terminal, lit") << image("Picture2", "开始", Running);
    QTest::newRow("arrow") << image("Picture3_0", "箭头");
    QTest::newRow("decision") << image("Picture4", "逻辑表达式");
    QTest::newRow("decision, lit") << image("Picture5", "逻辑表达式", Running);
    QTest::newRow("statement group 1") << image("Picture8", "语句组1");
    QTest::newRow("statement group 1, lit") << image("Picture9", "语句组1", Running);
    QTest::newRow("statement group 2") << image("Picture10", "语句组2");
    QTest::newRow("statement group 2, lit") << image("Picture11", "语句组2", Running);
    QTest::newRow("end terminal") << image("Picture12", "结束");
    QTest::newRow("end terminal, lit") << image("Picture13", "结束", Running);
    QTest::newRow("left connectors") << image("Picture7", "连线");
    QTest::newRow("right connectors") << image("Picture16", "连线");
    QTest::newRow("True") << Reading{"Label1", QAccessible::StaticText, "True"};
    QTest::newRow("False") << Reading{"Label2", QAccessible::StaticText, "False"};
    QTest::newRow("开始 button") << Reading{"Command1", QAccessible::Button, "开始"};
    QTest::newRow("步进 button") << Reading{"Command2", QAccessible::Button, "步进"};
}

void FlowchartWindowTest::controlsAsAScreenReaderReadsThem()
{
    QFETCH(forms::Reading, reading);
    QVERIFY(forms::isReadAs(*window_, reading));
}

void FlowchartWindowTest::nothingIsRunningAtRest()
{
    // The lit pictures have their description all the time, as the rows above expect; at rest they
    // are hidden and so are not found.
    QCOMPARE(running(*window_), QStringList());
}

void FlowchartWindowTest::litFigureTellsAScreenReaderWhichStepRuns_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("figure");
    QTest::newRow("start terminal") << 0 << "开始";
    QTest::newRow("decision") << 1 << "逻辑表达式";
    QTest::newRow("statement group 1 of the True pass") << 2 << "语句组1";
    QTest::newRow("end terminal") << 3 << "结束";
    QTest::newRow("statement group 2 of the False pass") << 6 << "语句组2";
}

// In whichever delay of the Step a screen reader looks, it finds that figure running or none.
void FlowchartWindowTest::litFigureTellsAScreenReaderWhichStepRuns()
{
    QFETCH(int, stepsBefore);
    QFETCH(QString, figure);
    runSteps(stepsBefore);
    QStringList delays;
    // Used on its own here because only the moments of the delays matter. The shows and hides are
    // not needed.
    forms::DelayRecorder recorder(window_->pacedDelay(), delays);
    QStringList heard;
    // Called as each delay starts, right after a toggle. The figure is lit in every other delay of
    // its flash, and collecting without repeats leaves its name once.
    recorder.onStart = [&](int) {
        for (const QString &name : running(*window_)) {
            if (!heard.contains(name))
                heard << name;
        }
    };
    forms::click(Command2);
    // For the decision too this is one name: the outcome label is shown in the same Step but is
    // not described as running.
    QCOMPARE(heard, QStringList{figure});
    QCOMPARE(running(*window_), QStringList());
}

void FlowchartWindowTest::everyShownElementIsNamed()
{
    QVERIFY(forms::everyShownElementIsNamed(*window_));
}

// The lit pictures and the outcome labels show only during a Step: looked at in each delay.
void FlowchartWindowTest::everyShownElementIsNamedThroughTwoPasses()
{
    QStringList delays;
    forms::DelayRecorder recorder(window_->pacedDelay(), delays);
    bool named = true;
    recorder.onStart = [&](int) {
        // The check stands before the && so that it is made in every delay, even after one has
        // failed.
        named = forms::everyShownElementIsNamed(*window_) && named;
    };
    runSteps(8);
    QVERIFY(named);
    // Per pass four figures of eight delays, an outcome of eight, and a pause after each Step.
    QCOMPARE(delays.size(), 2 * (4 * 8 + 8 + 4));
}

void FlowchartWindowTest::figuresAndConnectorsAreDrawnAtTheScreensResolution_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<forms::Edge>("edge");

    // Edges in boxes that lie on whole pixels at 100 % and 200 %, so that each edge is where its
    // twips put it; most of them fall inside a pixel.
    const auto rows = [](const char *name, QPointF twips, QPoint inward, QColor outside,
                         QColor inside) {
        forms::addZoomRows(name, {1.0, 2.0}, forms::Edge{twips, inward, outside, inside});
    };
    // Picture1 starts at 360 twips, pixel 24 exactly, while its edge at 380 falls at 25.33, inside
    // a pixel. That is the case in which drawing anew and enlarging differ.
    rows("top of the start terminal", QPointF(2800, 380), QPoint(0, 1), IdleLight, IdleFace);
    rows("top of statement group 1", QPointF(800, 2420), QPoint(0, 1), IdleLight, IdleFace);
    rows("bottom of the end terminal", QPointF(2900, 4468), QPoint(0, -1), IdleDark, IdleFace);
    // The shaft is 64 twips wide, in the middle of the arrow's 192.
    rows("left side of the arrow's shaft", QPointF(3184, 1110), QPoint(1, 0), Green, ArrowBlue);
    // The shaft starts at 3120 + 64 = 3184 and ends 64 further, at 3248. Its right side is
    // approached from the right, so inward is -1.
    rows("right side of the arrow's shaft", QPointF(3248, 1110), QPoint(-1, 0), Green, ArrowBlue);
    // Five pixels wide at 100 %, so its sides lie 37.5 twips from its middle at every zoom.
    rows("top side of Line9", QPointF(3000, 3480 - 37.5), QPoint(0, 1), Green, Connector);
    rows("left side of Line10_2", QPointF(3360 - 37.5, 3600), QPoint(1, 0), Green, Connector);
}

// On a screen scaled to 200 % the figures and connectors are drawn with twice the pixels each
// way, not enlarged: every edge is sharp to a device pixel, as it is at 100 % to a pixel.
void FlowchartWindowTest::figuresAndConnectorsAreDrawnAtTheScreensResolution()
{
    QFETCH(double, zoom);
    QFETCH(forms::Edge, edge);
    window_->setZoom(zoom);
    // The zoom is set here, but the screen's own scale is not: the edge is checked against
    // whatever screen the test runs on.
    QVERIFY(forms::isSharpAt(*window_, edge));
}

// Supplies the program's main. The moc file has to be included after it because a class with
// Q_OBJECT that is defined in a source file gets its meta-object code only this way.
DEMO_TEST_MAIN(FlowchartWindowTest)
#include "tst_flowchartwindow.moc"
