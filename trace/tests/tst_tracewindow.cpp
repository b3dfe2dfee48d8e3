// SPDX-License-Identifier: MIT
// Quintar on real widgets: the window as described, a trace driven tick by tick with the replies
// a person might type, Start, Pause and Continue, clicks during the last tick's delays, the
// modal prompt, what the window looks like, and what a screen reader finds in it.
#include "accessibilitytesting.h"
#include "commandbutton.h"
#include "delayrecorder.h"
#include "demotest.h"
#include "dialoganswerer.h"
#include "dialogprompt.h"
#include "formtesting.h"
#include "label.h"
#include "listbox.h"
#include "scriptedprompt.h"
#include "testcolours.h"
#include "textbox.h"
#include "timer.h"
#include "tracewindow.h"
#include "windowprobe.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

using forms::pressZoomKey;
using forms::rowInWindow;
using forms::showAndWait;
using forms::WindowProbe;
using namespace testcolours;

namespace {

// The line added below the prompt when it is asked again after a refused reply. It tells the user
// that integers from -32768 to 32767 are accepted and that a decimal goes to the nearest integer.
// Two tests build their expected prompts from it.
const QString RetryLine = QStringLiteral("只接受-32768到32767的整数，小数取最接近的整数");

// The trace window, its prompt answering from a script and its delay unpaced, with its controls
// under their own names.
class Trace
{
public:
    // The window takes ownership of the scripted prompt, while the raw pointer is kept so that
    // tests can queue replies and read what was asked. It is valid as long as the window still
    // holds that prompt.
    Trace()
        : prompt(new forms::ScriptedPrompt)
    {
        window.setPrompt(std::unique_ptr<forms::Prompt>(prompt));
        window.pacedDelay().setPaced(false);
    }

    // From here on the window asks through its real dialog, which the test answers as a person.
    void answerInTheDialog()
    {
        // Replacing the prompt gives up the scripted one, so the pointer is cleared first. After
        // this call a test must not queue replies: openAndStart() with a non-empty list would go
        // through a null pointer.
        prompt = nullptr;
        window.setPrompt(std::make_unique<forms::DialogPrompt>());
    }

    TraceWindow window;
    forms::ScriptedPrompt *prompt;
    // These pointers stay null until init() looks the controls up by name, so no method that uses
    // them may be called before that. The controls belong to the window and go away with it.
    forms::TextBox *Text1 = nullptr;
    forms::TextBox *Text2 = nullptr;
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command3 = nullptr;
    forms::ListBox *List1 = nullptr;
    forms::Timer *Timer2 = nullptr;

    int interval() const { return Timer2->interval(); }

    // Opens the window and presses "开始"; the prompt answers with the replies in turn.
    [[nodiscard]] bool openAndStart(const QStringList &replies = {})
    {
        // Replies are queued before anything runs, since the prompt is not asked until the third
        // tick. Every refused reply uses up one entry and the next one answers the repeated prompt
        // within the same tick.
        for (const QString &reply : replies)
            prompt->answer(reply);
        if (!showAndWait(window))
            return false;
        // Start sets the timer to 1000 ms. The tests then emit their ticks at once, without going
        // back to the event loop for that long, so the timer's own ticks do not mix with theirs.
        forms::click(Command1);
        return true;
    }

    // As the timer delivers a tick, without waiting the second for it.
    void tick() { emit Timer2->timeout(); }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }

    // Reads the selection row by row from the top, so the result is in ascending order whatever
    // order the rows were selected in. An empty list means that nothing is highlighted.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < List1->count(); ++row) {
            if (List1->isRowSelected(row))
                rows << row;
        }
        return rows;
    }
};

// Every row the list highlights, in order, including the last row that is highlighted only while
// the last tick waits.
class HighlightRecorder
{
public:
    // The list pointer must already be set, and the trace must outlive the recorder, because the
    // handler keeps a reference to it. Tests create the recorder after Start and before the first
    // tick, so that it misses no row.
    explicit HighlightRecorder(Trace &trace)
    {
        QObject::connect(trace.List1, &QListWidget::itemSelectionChanged, &connection_, [&] {
            const QList<int> rows = trace.selectedRows();
            // Clearing the highlight also emits the signal. Those empty selections are skipped,
            // which leaves a plain sequence of rows to compare.
            if (!rows.isEmpty())
                highlighted << rows;
        });
    }
    QList<int> highlighted;

private:
    // Ends the recording with the recorder.
    QObject connection_;
};

// Clicks as a person makes them, delivered through the window, so that a modal dialog can block
// them; a click sent to the widget itself would pass any dialog by.
void clickThroughTheWindowSystem(forms::CommandButton *button)
{
    // The button's geometry is in twips of the window, the unit clickAt() is given here, so the
    // click lands on the button's centre at any zoom.
    forms::clickAt(*button->form(), button->twipsGeometry().center());
}

void clickThroughTheWindowSystem(forms::ListBox *list, int row)
{
    forms::Form &window = *list->form();
    // rowInWindow() gives pixels, so the centre is divided by the pixels per twip. At 100 % a twip
    // is 1/15 of a pixel, and a centre 150 pixels down becomes 2250 twips.
    forms::clickAt(window,
                   QPointF(rowInWindow(*list, row).center()) / window.scale().pixelsPerTwip());
}

} // namespace

class TraceWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, apart from these four, which it calls around them,
    // and the slots ending in _data, which supply the rows for the test of the same name. A helper
    // method must therefore not be declared among the slots.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void windowAsDescribed();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void openingShowsTheListingAndTheInitialTexts();
    void repliesAndWhatTheyShow_data();
    void repliesAndWhatTheyShow();
    void rowsTickByTick_data();
    void rowsTickByTick();
    void highlightedRowIsScrolledIntoView();
    void cancelWaitsAtTheInputRow_data();
    void cancelWaitsAtTheInputRow();
    void replyOfMinus987StopsUntilStart();
    void pauseFreezesAndContinueResumes();
    void continueBeforeTheFirstStartStartsTheTrace();
    void startWhileRunningChangesNothing();
    void clickDuringTheLastTickIsHandledAfterIt_data();
    void clickDuringTheLastTickIsHandledAfterIt();
    void zoomKeyDuringTheLastTickIsHandledAfterIt_data();
    void zoomKeyDuringTheLastTickIsHandledAfterIt();
    void tickAfterTheEndBeginsANewTrace();
    void lastTickShowsEndSubOnScreen_data();
    void lastTickShowsEndSubOnScreen();
    void promptIsModal();
    void grabShowsColoursAndTheHighlightedRow_data();
    void grabShowsColoursAndTheHighlightedRow();
    void text2ShowsTheBeginningOfALongNumber_data();
    void text2ShowsTheBeginningOfALongNumber();
    void traceAtEachPace_data();
    void traceAtEachPace();
    void presenterKeysPressTheButtons_data();
    void presenterKeysPressTheButtons();
    void presenterKeyDuringTheLastTickWaitsLikeAClick_data();
    void presenterKeyDuringTheLastTickWaitsLikeAClick();
    void presenterKeysDoNothingWhileThePromptIsOpen();
    void controlsAsAScreenReaderReadsThem_data();
    void controlsAsAScreenReaderReadsThem();
    void textBoxesAreLabelledByTheirCaptions_data();
    void textBoxesAreLabelledByTheirCaptions();
    void highlightedRowIsTheRowAScreenReaderFindsSelected_data();
    void highlightedRowIsTheRowAScreenReaderFindsSelected();
    void everyShownElementIsNamed();
    void everyShownElementIsNamedAtTheEndOfATrace();

private:
    // The application's own flash time, saved by initTestCase() so that cleanupTestCase() can put
    // it back.
    int cursorFlashTime_ = 0;
    // Built by init() and destroyed by cleanup(), so each data row starts with a new window, an
    // empty script and a trace that has not begun. Nothing a test does to its window carries over
    // to the next one.
    std::unique_ptr<Trace> trace_;
};

void TraceWindowTest::initTestCase()
{
    // A steady text cursor, so two grabs of a focused box are drawn alike.
    cursorFlashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
}

void TraceWindowTest::cleanupTestCase()
{
    QApplication::setCursorFlashTime(cursorFlashTime_);
}

void TraceWindowTest::init()
{
    trace_ = std::make_unique<Trace>();
    // The names are the ones the controls carry in the window. A control that is renamed there has
    // to be renamed here and in the data rows that refer to it by text.
    FIND_CONTROL(trace_->Text1, trace_->window, "Text1");
    FIND_CONTROL(trace_->Text2, trace_->window, "Text2");
    FIND_CONTROL(trace_->Command1, trace_->window, "Command1");
    FIND_CONTROL(trace_->Command3, trace_->window, "Command3");
    FIND_CONTROL(trace_->List1, trace_->window, "List1");
    FIND_CONTROL(trace_->Timer2, trace_->window, "Timer2");
}

void TraceWindowTest::cleanup()
{
    trace_.reset();
}

void TraceWindowTest::windowAsDescribed()
{
    const TraceWindow &window = trace_->window;
    QCOMPARE(window.caption(), QStringLiteral("Quintar"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quintar"));
    // At 15 twips to the pixel, 7845 by 3900 twips make 523 by 260 pixels, which the next
    // comparison checks.
    QCOMPARE(window.clientTwips(), QSize(7845, 3900));
    QCOMPARE(window.size(), QSize(523, 260));
    QCOMPARE(window.palette().color(QPalette::Window), Green);
    QCOMPARE(window.font().family(), QStringLiteral("宋体"));
    QCOMPARE(window.font().pixelSize(), 21);
}

void TraceWindowTest::controlsAsDescribed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QString>("toolTip");
    // The controls at 100 % and again at 200 %.
    const auto rows = [](const char *name, const char *text, const QRectF &twips,
                         const char *toolTip) {
        // One call adds the control at both zooms with the same expected twips. The name is plain
        // ASCII, while the text and tool tip may hold Chinese and are therefore read as UTF-8.
        forms::addZoomRows(name, {1.0, 2.0}, QString::fromLatin1(name), QString::fromUtf8(text),
                           twips, QString::fromUtf8(toolTip));
    };
    rows("Label1", "X=", QRectF(120, 480, 495, 495), "");
    rows("Text1", "Text1", QRectF(720, 480, 1215, 495), "");
    rows("Label2", "Y=", QRectF(120, 1200, 495, 495), "");
    rows("Text2", "Text2", QRectF(720, 1200, 1215, 495), "");
    rows("Command1", "开始", QRectF(720, 2040, 1215, 495), "开始演示");
    rows("Command3", "暂停", QRectF(720, 2880, 1215, 495), "");
    rows("List1", "", QRectF(2160, 120, 5535, 3210), "");
}

// Every control shows the window's font, 15.75 pt: 21 pixels at 100 %.
void TraceWindowTest::controlsAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    QFETCH(QString, toolTip);
    TraceWindow &window = trace_->window;
    window.setZoom(zoom);
    QWidget *widget = nullptr;
    FIND_CONTROL(widget, window, name);
    // The text is read through the property system, so one test can serve labels, text boxes,
    // buttons and the list. A widget without such a property gives an invalid value, which
    // converts to an empty string.
    QCOMPARE(widget->property("text").toString(), text);
    // Twips stay as described; the pixels grow with the zoom.
    QVERIFY(forms::isPlacedAt(*widget, twips));
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    // 15.75 pt at 96 pixels to the inch is 21 pixels, and at 200 % the expected size is 42.
    QCOMPARE(widget->font().pixelSize(), qRound(21 * zoom));
}

void TraceWindowTest::openingShowsTheListingAndTheInitialTexts()
{
    Trace &trace = *trace_;
    // The list is empty until the window is shown. A test that needs rows has to open the window
    // first.
    QCOMPARE(trace.List1->count(), 0);
    QVERIFY(showAndWait(trace.window));
    QCOMPARE(trace.List1->count(), 11);
    QCOMPARE(trace.List1->item(0)->text(), QStringLiteral("Private Sub Command1_Click()"));
    QCOMPARE(trace.List1->item(2)->text(), QStringLiteral("  x = InputBox( \"请输入x\")"));
    // The 23 are two leading spaces and 21 further characters, each Chinese one counting as a
    // single UTF-16 unit.
    QCOMPARE(trace.List1->item(2)->text().size(), 23);
    QCOMPARE(trace.List1->item(10)->text(), QStringLiteral("End Sub"));
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.Text1->text(), QStringLiteral("Text1"));
    QCOMPARE(trace.Text2->text(), QStringLiteral("Text2"));
    QCOMPARE(trace.Command3->text(), QStringLiteral("暂停"));
    QCOMPARE(trace.interval(), 0);
    // The run state is already Running although the interval is 0 and no tick will come. That is
    // why the first click on Command3 pauses, as continueBeforeTheFirstStartStartsTheTrace()
    // shows, and why the state alone does not tell whether the timer is ticking.
    QCOMPARE(trace.window.sequencer().runState(), TraceSequencer::Running);
}

void TraceWindowTest::repliesAndWhatTheyShow_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // The expected y is the square root of the size of x, shown with up to seven significant
    // digits: 2 gives 1.414214, and -32768 gives 181.0193.
    QTest::newRow("16") << QStringList{"16"} << "16"
                        << "4";
    QTest::newRow("-9") << QStringList{"-9"} << "-9"
                        << "3";
    QTest::newRow("2") << QStringList{"2"} << "2"
                       << "1.414214";
    QTest::newRow("0") << QStringList{"0"} << "0"
                       << "0";
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves upwards
    // would pass the second row and fail this one.
    QTest::newRow("2.5 is 2") << QStringList{"2.5"} << "2"
                              << "1.414214";
    QTest::newRow("3.5 is 4") << QStringList{"3.5"} << "4"
                              << "2";
    QTest::newRow("-32768") << QStringList{"-32768"} << "-32768"
                            << "181.0193";
    QTest::newRow("letters, then 16") << QStringList{"abc", "16"} << "16"
                                      << "4";
    QTest::newRow("empty, then -9") << QStringList{"", "-9"} << "-9"
                                    << "3";
    // 40000 is refused because it is above 32767, and 1e3 because of the way it is written,
    // although its value of 1000 would fit. The prompt therefore appears three times before 0 is
    // accepted.
    QTest::newRow("40000 and 1e3, then 0") << QStringList{"40000", "1e3", "0"} << "0"
                                           << "0";
}

void TraceWindowTest::repliesAndWhatTheyShow()
{
    QFETCH(QStringList, replies);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart(replies));
    // The third tick reaches the input row and asks there, repeating the prompt until a reply is
    // accepted. All the replies of a data row are used up within that one tick.
    trace.ticks(3);

    QStringList prompts{QStringLiteral("请输入x")};
    // There is one prompt for each reply: the first is plain and each later one carries the retry
    // line. For three replies the list becomes one plain prompt and two with the line, so a bad
    // reply that was accepted would leave too few prompts and fail.
    while (prompts.size() < replies.size())
        prompts << QStringLiteral("请输入x\n") + RetryLine;
    QCOMPARE(trace.prompt->promptsAsked(), prompts);
    QCOMPARE(trace.prompt->titlesAsked().constFirst(), QStringLiteral("Quintar"));
    // The interval is 0 while the prompt is open, as promptIsModal() records, so 1000 here shows
    // that the accepted reply set the timer going again.
    QCOMPARE(trace.interval(), 1000);

    // The value read on the third tick reaches Text1 on the fourth, while Text2 still shows its
    // starting 0. Five more ticks lead to the ninth, which shows y.
    trace.tick();
    QCOMPARE(trace.Text1->text(), x);
    QCOMPARE(trace.Text2->text(), QStringLiteral("0"));
    trace.ticks(5);
    QCOMPARE(trace.Text1->text(), x);
    QCOMPARE(trace.Text2->text(), y);
}

void TraceWindowTest::rowsTickByTick_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("y");
    // Each list holds the row for ticks 1 to 10 in order. A value of 0 or more goes from row 4 to
    // row 6 and leaves out row 5; a negative one takes rows 5 and 6 and leaves out row 7. Both
    // paths take ten ticks.
    QTest::newRow("x of 0 or more") << "16" << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10} << "4";
    QTest::newRow("x below 0") << "-9" << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10} << "3";
}

void TraceWindowTest::rowsTickByTick()
{
    QFETCH(QString, reply);
    QFETCH(QList<int>, rows);
    QFETCH(QString, y);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({reply}));
    const HighlightRecorder recorder(trace);
    for (int tickNo = 1; tickNo <= 9; ++tickNo) {
        trace.tick();
        // rows counts from 0 and ticks from 1, so tick 6 is compared with rows[5], which is row 6
        // for 16 and row 5 for -9. Comparing the whole list also checks that the row before is no
        // longer selected.
        QCOMPARE(trace.selectedRows(), QList<int>{rows[tickNo - 1]});
        // Tick 2 replaces the initial texts with 0, tick 4 shows x and tick 9 shows y. The reply
        // is already known on tick 3, but the box keeps its 0 until the listing has moved on to
        // the next row.
        QCOMPARE(trace.Text1->text(), tickNo < 2 ? "Text1" : tickNo < 4 ? "0" : reply);
        QCOMPARE(trace.Text2->text(), tickNo < 2 ? "Text2" : tickNo < 9 ? "0" : y);
    }
    QCOMPARE(trace.interval(), 1000);

    // The last row is highlighted only while the last tick waits, then the list is left clear.
    trace.window.pacedDelay().resetCounts();
    QStringList delays;
    const forms::DelayRecorder delayRecorder(trace.window.pacedDelay(), delays);
    trace.tick();
    // Once the tick has returned, selectedRows() can no longer show that row 10 was lit. The
    // recorder can, since it was told of each change while the tick ran.
    QCOMPARE(recorder.highlighted, rows);
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(delays, (QStringList{"dell(50)", "dell(30)"}));
    QCOMPARE(trace.window.pacedDelay().pumps(), 0u);
}

void TraceWindowTest::highlightedRowIsScrolledIntoView()
{
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    forms::ListBox *list = trace.List1;
    const QRect viewport = list->viewport()->rect();
    // Not all eleven rows fit, so the list has to scroll to its last rows.
    QVERIFY(!viewport.contains(list->visualItemRect(list->item(10))));

    for (int tickNo = 1; tickNo <= 9; ++tickNo) {
        trace.tick();
        const int row = trace.selectedRows().constFirst();
        // The viewport must contain the whole row, so a row cut off at the lower edge fails. The
        // item's rectangle is asked for again after each tick because scrolling moves it.
        QVERIFY2(viewport.contains(list->visualItemRect(list->item(row))),
                 qPrintable(QStringLiteral("row %1").arg(row)));
    }
    trace.tick();
    // The highlight is already cleared by now, so the last row is looked up by number. The list
    // must stay where it scrolled to and not jump back to the top.
    QVERIFY(viewport.contains(list->visualItemRect(list->item(10))));
}

void TraceWindowTest::cancelWaitsAtTheInputRow_data()
{
    QTest::addColumn<QStringList>("resumeClicks");
    QTest::newRow("Start") << QStringList{"Command1"};
    // The first click pauses and the second continues, so this pair must leave the trace in the
    // same state as a single click on Start.
    QTest::newRow("Pause, then Continue") << QStringList{"Command3", "Command3"};
}

void TraceWindowTest::cancelWaitsAtTheInputRow()
{
    QFETCH(QStringList, resumeClicks);
    Trace &trace = *trace_;
    // The script holds a refused reply and then a cancel, both used by the third tick. This checks
    // that cancelling works from the repeated prompt too.
    trace.prompt->answer(QStringLiteral("abc"));
    trace.prompt->cancel();
    QVERIFY(trace.openAndStart());
    trace.ticks(3);
    QCOMPARE(trace.prompt->promptsAsked().size(), 2);
    // Cancelling leaves the input row highlighted and sets the interval to 0, so the trace waits
    // there and x keeps its 0.
    QCOMPARE(trace.selectedRows(), QList<int>{2});
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.Text1->text(), QStringLiteral("0"));

    for (const QString &name : resumeClicks) {
        forms::CommandButton *button = nullptr;
        FIND_CONTROL(button, trace.window, name);
        forms::click(button);
    }
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.Command3->text(), QStringLiteral("暂停"));
    trace.prompt->answer(QStringLiteral("-9"));
    trace.tick();
    QCOMPARE(trace.prompt->promptsAsked().size(), 3);
    // The prompt comes back without the retry line, although the last one before the cancel had
    // it. The refusal of abc is not carried over to the new question.
    QCOMPARE(trace.prompt->promptsAsked().constLast(), QStringLiteral("请输入x"));
    // The tick that asks again stays on row 2 and does not move on. Row 3 and the new x come with
    // the tick after it.
    QCOMPARE(trace.selectedRows(), QList<int>{2});
    QCOMPARE(trace.interval(), 1000);
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{3});
    QCOMPARE(trace.Text1->text(), QStringLiteral("-9"));
}

void TraceWindowTest::replyOfMinus987StopsUntilStart()
{
    Trace &trace = *trace_;
    // Unlike a cancel, this reply is accepted as x, but it also stops the timer. After Start the
    // trace goes on from row 3 with -987 and does not ask a second time, as the prompt count at
    // the end confirms.
    QVERIFY(trace.openAndStart({QStringLiteral("-987")}));
    trace.ticks(3);
    QCOMPARE(trace.selectedRows(), QList<int>{2});
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.Text1->text(), QStringLiteral("0"));

    forms::click(trace.Command1);
    QCOMPARE(trace.interval(), 1000);
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{3});
    QCOMPARE(trace.Text1->text(), QStringLiteral("-987"));
    // Start does not reset the count of ticks: three came before it and one after, so five more
    // make nine and show y, the square root of 987. The tenth clears the list.
    trace.ticks(5);
    QCOMPARE(trace.Text2->text(), QStringLiteral("31.41656"));
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.prompt->promptsAsked().size(), 1);
}

void TraceWindowTest::pauseFreezesAndContinueResumes()
{
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(5);
    QCOMPARE(trace.selectedRows(), QList<int>{4});

    forms::click(trace.Command3);
    QCOMPARE(trace.Command3->text(), QStringLiteral("继续"));
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.selectedRows(), QList<int>{4});

    // Continuing sets the timer again but does not move the highlight, which waits for the next
    // tick. With x at 16 that tick goes from row 4 to row 6.
    forms::click(trace.Command3);
    QCOMPARE(trace.Command3->text(), QStringLiteral("暂停"));
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.selectedRows(), QList<int>{4});
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{6});
}

void TraceWindowTest::continueBeforeTheFirstStartStartsTheTrace()
{
    Trace &trace = *trace_;
    QVERIFY(showAndWait(trace.window));
    // A trace that was never started counts as running, so the first click pauses it. The second
    // then sets the interval to 1000, just as Start would, and the first tick lights row 0.
    forms::click(trace.Command3);
    QCOMPARE(trace.Command3->text(), QStringLiteral("继续"));
    QCOMPARE(trace.interval(), 0);
    forms::click(trace.Command3);
    QCOMPARE(trace.Command3->text(), QStringLiteral("暂停"));
    QCOMPARE(trace.interval(), 1000);
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{0});
}

void TraceWindowTest::startWhileRunningChangesNothing()
{
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(5);
    // The trace is on row 4 with x at 16. Were the click to begin again, the next tick would light
    // row 0; it lights row 6 instead.
    forms::click(trace.Command1);
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.selectedRows(), QList<int>{4});
    QCOMPARE(trace.Text1->text(), QStringLiteral("16"));
    QCOMPARE(trace.Text2->text(), QStringLiteral("0"));
    QCOMPARE(trace.Command3->text(), QStringLiteral("暂停"));
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{6});
}

void TraceWindowTest::clickDuringTheLastTickIsHandledAfterIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("intervalAfter");
    QTest::addColumn<QString>("pauseCaptionAfter");
    // In each row one of the two values differs from the state right after the last tick, which is
    // 0 and 暂停: Start shows in the interval and Pause in the caption.
    QTest::newRow("Start") << "Command1" << 1000 << "暂停";
    QTest::newRow("Pause") << "Command3" << 0 << "继续";
}

void TraceWindowTest::clickDuringTheLastTickIsHandledAfterIt()
{
    QFETCH(QString, button);
    QFETCH(int, intervalAfter);
    QFETCH(QString, pauseCaptionAfter);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(9);

    forms::CommandButton *clicked = nullptr;
    FIND_CONTROL(clicked, trace.window, button);
    bool tickRunning = false;
    bool handledDuringTick = false;
    // -1 is no row of the list, so a click that was never handled cannot be mistaken for one
    // handled with nothing highlighted.
    QList<int> rowsWhenHandled{-1};
    connect(clicked, &forms::CommandButton::clicked, this, [&] {
        handledDuringTick = tickRunning;
        rowsWhenHandled = trace.selectedRows();
    });
    QSignalSpy clicks(clicked, &forms::CommandButton::clicked);
    // The click is only queued here. It must still be waiting when tick() returns, which holds as
    // long as the delays of the last tick run no event loop.
    forms::postClick(clicked);
    tickRunning = true;
    trace.tick();
    tickRunning = false;
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(trace.interval(), 0);

    // This runs the event loop until the queued click arrives. By then the tick has finished and
    // cleared the list, so the handler sees no highlighted row.
    QTRY_COMPARE(clicks.count(), 1);
    QVERIFY(!handledDuringTick);
    QCOMPARE(rowsWhenHandled, QList<int>());
    QCOMPARE(trace.interval(), intervalAfter);
    QCOMPARE(trace.Command3->text(), pauseCaptionAfter);
}

void TraceWindowTest::zoomKeyDuringTheLastTickIsHandledAfterIt_data()
{
    QTest::addColumn<double>("zoomBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("zoomAfter");
    // The zoom moves between fixed steps: up from 1.0 to 1.25 and down from 2.0 to 1.5. Ctrl+0
    // goes straight back to 1.0.
    QTest::newRow("Ctrl++") << 1.0 << int(Qt::Key_Plus) << 1.25;
    QTest::newRow("Ctrl+- at 200 %") << 2.0 << int(Qt::Key_Minus) << 1.5;
    QTest::newRow("Ctrl+0 at 200 %") << 2.0 << int(Qt::Key_0) << 1.0;
}

// The delays of the last tick do not run the event pump: a zoom key waits for them like a click,
// and the trace ends as it does at 100 %.
void TraceWindowTest::zoomKeyDuringTheLastTickIsHandledAfterIt()
{
    QFETCH(double, zoomBefore);
    QFETCH(int, key);
    QFETCH(double, zoomAfter);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.window.setZoom(zoomBefore);
    // Keys go to the active window.
    QVERIFY(forms::activateAndWait(trace.window));
    const HighlightRecorder recorder(trace);
    trace.ticks(9);

    trace.window.pacedDelay().resetCounts();
    QStringList delays;
    const forms::DelayRecorder delayRecorder(trace.window.pacedDelay(), delays);
    forms::postKey(&trace.window, Qt::ControlModifier | Qt::Key(key));
    trace.tick();
    // The tick has returned and the zoom is unchanged, so the key is still in the queue. The next
    // line runs the event loop, and only there does the zoom change.
    QCOMPARE(trace.window.zoom(), zoomBefore);
    QTRY_COMPARE(trace.window.zoom(), zoomAfter);

    QCOMPARE(recorder.highlighted, (QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10}));
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.Text1->text(), QStringLiteral("16"));
    QCOMPARE(trace.Text2->text(), QStringLiteral("4"));
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(delays, (QStringList{"dell(50)", "dell(30)"}));
    QCOMPARE(trace.window.pacedDelay().pumps(), 0u);
}

void TraceWindowTest::tickAfterTheEndBeginsANewTrace()
{
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(10);

    forms::click(trace.Command1);
    trace.tick();
    // The first tick of the new trace moves the highlight and leaves the old results of 16 and 4
    // on view. The second tick sets both boxes to 0.
    QCOMPARE(trace.selectedRows(), QList<int>{0});
    QCOMPARE(trace.Text1->text(), QStringLiteral("16"));
    QCOMPARE(trace.Text2->text(), QStringLiteral("4"));
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{1});
    QCOMPARE(trace.Text1->text(), QStringLiteral("0"));
    QCOMPARE(trace.Text2->text(), QStringLiteral("0"));
    // The reply is queued two ticks after Start, in time for the third tick to ask. x is therefore
    // read anew for each trace, and the fourth tick shows it.
    trace.prompt->answer(QStringLiteral("-9"));
    trace.ticks(2);
    QCOMPARE(trace.prompt->promptsAsked().size(), 2);
    QCOMPARE(trace.Text1->text(), QStringLiteral("-9"));
}

void TraceWindowTest::lastTickShowsEndSubOnScreen_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("x of 0 or more") << "16";
    QTest::newRow("x below 0") << "-9";
}

// The last tick does not pump events between its delays, so the list has to draw each change of
// its highlight at once: "End Sub" lit while dell(50) runs, and no row lit while dell(30) runs.
void TraceWindowTest::lastTickShowsEndSubOnScreen()
{
    QFETCH(QString, reply);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({reply}));
    trace.ticks(9);
    // Lets the painting left over from the first nine ticks finish, so the screen starts out with
    // row 9 lit. Whatever differs in the first picture is then the work of the last tick.
    QCoreApplication::processEvents();

    forms::ListBox *list = trace.List1;
    const auto highlightIn = [&](const WindowProbe &probe, const QRect &pixels) {
        return forms::highlightedPixels(probe, *list, pixels);
    };
    // What the window system shows as each delay begins.
    QStringList delays;
    std::vector<WindowProbe> screen;
    forms::DelayRecorder recorder(trace.window.pacedDelay(), delays);
    // Called as each delay begins, while the tick is still running, so the pictures hold what has
    // been drawn up to that moment. A picture taken after the tick would show the final state
    // alone.
    recorder.onStart = [&](int) {
        screen.push_back(WindowProbe::onScreen(trace.window));
    };
    trace.tick();

    QCOMPARE(delays, (QStringList{"dell(50)", "dell(30)"}));
    QCOMPARE(screen.size(), std::size_t(2));
    const QRect endSub = rowInWindow(*list, 10);
    const QRect row9 = rowInWindow(*list, 9);
    const WindowProbe &duringDell50 = screen[0];
    // The letters of the row are not in the highlight colour, so more than half of its area is
    // asked for and not all of it. Row 9 must have lost its highlight in the same picture.
    QVERIFY2(highlightIn(duringDell50, endSub) > duringDell50.areaInPixels(endSub) / 2,
             qPrintable(QString::number(highlightIn(duringDell50, endSub))));
    QCOMPARE(highlightIn(duringDell50, row9), 0);
    QCOMPARE(highlightIn(screen[1], list->geometry()), 0);
}

// The real dialog: it shows the prompt, the window takes no clicks while it is open, and what
// is typed becomes x.
void TraceWindowTest::promptIsModal()
{
    Trace &trace = *trace_;
    // The scripted prompt is gone after this, so the replies come from the handlers given to the
    // DialogAnswerer below.
    trace.answerInTheDialog();
    QVERIFY(showAndWait(trace.window));
    forms::CommandButton *command1 = trace.Command1;
    forms::CommandButton *command3 = trace.Command3;
    forms::ListBox *list1 = trace.List1;
    forms::Timer *timer2 = trace.Timer2;
    forms::TextBox *text1 = trace.Text1;
    QSignalSpy command1Clicks(command1, &forms::CommandButton::clicked);
    QSignalSpy command3Clicks(command3, &forms::CommandButton::clicked);

    // Each dialog that opens is clicked past and gets the next typed reply.
    QStringList labels;
    QStringList titles;
    QList<int> intervalsWhileOpen;
    QList<int> selectedWhileOpen;
    const auto typeAndAccept = [&](const QString &typed) {
        // The returned handler runs later, when the dialog is open. It takes a copy of the typed
        // text, because the parameter is a reference and ends with this call, while the recording
        // lists outlive the handler and are captured by reference.
        return [&, typed](QDialog &dialog) {
            auto *input = qobject_cast<QInputDialog *>(&dialog);
            QVERIFY(input);
            labels << input->labelText();
            titles << input->windowTitle();
            intervalsWhileOpen << timer2->interval();
            clickThroughTheWindowSystem(command1);
            clickThroughTheWindowSystem(command3);
            // Row 5 is not the highlighted row, so a click that got through would change the
            // current row from 2 to 5.
            clickThroughTheWindowSystem(list1, 5);
            selectedWhileOpen << list1->currentRow();
            QLineEdit *entry = nullptr;
            FIND_CONTROL(entry, *input, QString());
            QTest::keyClicks(entry, typed);
            input->accept();
        };
    };

    // Two ticks lead to the row before the input row. Start is never pressed, and the third tick,
    // inside the block below, opens the dialog.
    emit timer2->timeout();
    emit timer2->timeout();
    {
        // The answerer has to exist before the tick, because emitting it does not return until the
        // dialog has been answered. abc is refused, so the same tick opens a second dialog, which
        // gets 16.
        const forms::DialogAnswerer answerer(
            {typeAndAccept(QStringLiteral("abc")), typeAndAccept(QStringLiteral("16"))});
        emit timer2->timeout();
        QCOMPARE(answerer.answered(), 2);
    }

    QCOMPARE(labels,
             (QStringList{QStringLiteral("请输入x"), QStringLiteral("请输入x\n") + RetryLine}));
    QCOMPARE(titles, (QStringList{QStringLiteral("Quintar"), QStringLiteral("Quintar")}));
    // The timer stands still in both dialogs, so no tick can arrive behind an open prompt. Once 16
    // is accepted the interval is 1000 again.
    QCOMPARE(intervalsWhileOpen, (QList<int>{0, 0}));
    QCOMPARE(selectedWhileOpen, (QList<int>{2, 2}));
    QCOMPARE(command1Clicks.count(), 0);
    QCOMPARE(command3Clicks.count(), 0);
    QCOMPARE(command3->text(), QStringLiteral("暂停"));
    QCOMPARE(timer2->interval(), 1000);

    emit timer2->timeout();
    QCOMPARE(text1->text(), QStringLiteral("16"));
    // With the prompt closed the same clicks reach the window again.
    clickThroughTheWindowSystem(command3);
    QCOMPARE(command3->text(), QStringLiteral("继续"));
    // The list does react to a click when no prompt is open. This shows that the earlier clicks on
    // row 5 were aimed well and were stopped by the dialog, not by the list.
    clickThroughTheWindowSystem(list1, 5);
    QCOMPARE(list1->currentRow(), 5);
}

void TraceWindowTest::grabShowsColoursAndTheHighlightedRow_data()
{
    forms::addZoomKeyRows();
}

void TraceWindowTest::grabShowsColoursAndTheHighlightedRow()
{
    QFETCH(int, zoomInPresses);
    QFETCH(double, zoom);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(5);
    const int highlightedRow = 4;
    QCOMPARE(trace.selectedRows(), QList<int>{highlightedRow});
    // The zoom is changed in the middle of a trace, by the keys and not by setZoom(), so the
    // picture also shows that the highlighted row survives the change.
    QVERIFY(pressZoomKey(trace.window, Qt::Key_Plus, zoomInPresses));
    QCOMPARE(trace.window.zoom(), zoom);

    const WindowProbe probe(trace.window);
    QCOMPARE(probe.size(), QSize(523, 260) * zoom);
    // The rows grow with the font: 25 pixels at 100 %.
    QCOMPARE(rowInWindow(*trace.List1, highlightedRow).height(), qRound(25 * zoom));
    // Bare window, and the lower right of the labels, below their captions.
    QCOMPARE(probe.colourAt({60, 60}), Green);
    QCOMPARE(probe.colourAt({1000, 3600}), Green);
    QCOMPARE(probe.colourAt({560, 920}), Green);
    QCOMPARE(probe.colourAt({560, 1640}), Green);

    // The buttons' faces are painted flat in the face colour: inside each corner, left and right
    // of the caption.
    for (forms::CommandButton *button : {trace.Command1, trace.Command3}) {
        // 120 twips are 8 pixels at 100 %, enough to get past the border. A caption of two
        // characters takes about 630 of the 1215 twips, so the points stay clear of it on both
        // sides.
        const QRectF face = button->twipsGeometry().adjusted(120, 120, -120, -120);
        for (const QPointF corner :
             {face.topLeft(), face.topRight(), face.bottomLeft(), face.bottomRight()}) {
            QCOMPARE(probe.colourAt(corner.toPoint()), ButtonFace);
        }
    }

    // The highlight fills the row that is highlighted, and not its neighbours.
    const auto highlightIn = [&](int row) {
        return forms::highlightedPixelsOfRow(probe, *trace.List1, row);
    };
    const QRect rowPixels = rowInWindow(*trace.List1, highlightedRow);
    QVERIFY2(highlightIn(highlightedRow) > probe.areaInPixels(rowPixels) / 2,
             qPrintable(QString::number(highlightIn(highlightedRow))));
    QCOMPARE(highlightIn(highlightedRow - 1), 0);
    QCOMPARE(highlightIn(highlightedRow + 1), 0);
}

void TraceWindowTest::text2ShowsTheBeginningOfALongNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("focus");
    QTest::newRow("1.414214, the focus on 开始") << "1.414214"
                                                 << "Command1";
    QTest::newRow("31.41656, the focus on 开始") << "31.41656"
                                                 << "Command1";
    QTest::newRow("1.414214 with the focus") << "1.414214"
                                             << "Text2";
    QTest::newRow("31.41656 with the focus") << "31.41656"
                                             << "Text2";
}

// A number set by the program is drawn from its first digit: the left of the box looks just as
// it does with only the first three characters in it.
void TraceWindowTest::text2ShowsTheBeginningOfALongNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, focus);
    Trace &trace = *trace_;
    QVERIFY(showAndWait(trace.window));
    forms::TextBox *text2 = trace.Text2;
    QWidget *focused = nullptr;
    FIND_CONTROL(focused, trace.window, focus);
    QVERIFY(forms::focusOn(trace.window, *focused));
    const QFontMetrics metrics(text2->font());
    // The test means something only if the number does not fit. If it did, its first digits would
    // be on view wherever the box had scrolled to.
    QVERIFY2(metrics.horizontalAdvance(number) > text2->contentsRect().width(),
             "the number must be wider than the box");

    const QString firstDigits = number.left(3);
    const QRect geometry = text2->geometry();
    const QRect left(geometry.topLeft(),
                     QSize(metrics.horizontalAdvance(firstDigits), geometry.height()));
    const auto leftOfTheBox = [&](const QString &text) {
        text2->showText(text);
        return WindowProbe(trace.window).copy(left);
    };
    // The short text is drawn first and the full number second, so the box still holds the number
    // for the checks that follow.
    const QImage firstDigitsOnly = leftOfTheBox(firstDigits);
    const QImage whole = leftOfTheBox(number);
    QCOMPARE(text2->text(), number);
    QCOMPARE(whole, firstDigitsOnly);
    // Two empty strips would also be equal, so this makes sure that digits are drawn there at all.
    QVERIFY(WindowProbe(trace.window).countColourInPixels(left, Text, TextTolerance) > 0);
}

void TraceWindowTest::traceAtEachPace_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<int>("pacedInterval");
    QTest::addColumn<int>("iterationNanoseconds");
    QTest::addColumn<QString>("title");
    // Both times are divided by the pace: at 0.25 the interval of 1000 ms becomes 4000, and the
    // 250 ns of one delay iteration become 1000. The title names the pace when it is below full
    // speed.
    QTest::newRow("full pace") << 1.0 << 1000 << 250 << "Quintar";
    QTest::newRow("50 %: a tick every 2000 ms") << 0.5 << 2000 << 500 << "Quintar — 慢放 50%";
    QTest::newRow("25 %: a tick every 4000 ms") << 0.25 << 4000 << 1000 << "Quintar — 慢放 25%";
}

// The same rows and texts at every pace; only the time stretches.
void TraceWindowTest::traceAtEachPace()
{
    QFETCH(double, pace);
    QFETCH(int, pacedInterval);
    QFETCH(int, iterationNanoseconds);
    QFETCH(QString, title);
    Trace &trace = *trace_;
    trace.window.setPace(pace);
    QVERIFY(trace.openAndStart({QStringLiteral("-9")}));
    QCOMPARE(trace.window.windowTitle(), title);
    // interval() keeps the value the program set, and pacedInterval() gives the stretched one.
    // Code that compares the interval with 1000 therefore works at every pace.
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.Timer2->pacedInterval(), pacedInterval);

    const HighlightRecorder recorder(trace);
    trace.ticks(9);
    QCOMPARE(trace.Timer2->pacedInterval(), pacedInterval);
    QStringList delays;
    const forms::DelayRecorder delayRecorder(trace.window.pacedDelay(), delays);
    trace.tick();
    QCOMPARE(recorder.highlighted, (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10}));
    QCOMPARE(trace.Text2->text(), QStringLiteral("3"));
    QCOMPARE(delays, (QStringList{"dell(50)", "dell(30)"}));
    // One entry for each of the two delays, both stretched alike. The recorder was created after
    // the ninth tick, so nothing earlier is counted.
    QCOMPARE(delayRecorder.iterationPaces,
             QList<std::chrono::nanoseconds>(2, std::chrono::nanoseconds(iterationNanoseconds)));
}

void TraceWindowTest::presenterKeysPressTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("startClicks");
    QTest::addColumn<int>("pauseClicks");
    QTest::addColumn<int>("intervalAfter");
    QTest::addColumn<QString>("pauseCaptionAfter");
    const int next = Qt::Key_PageDown;
    const int back = Qt::Key_PageUp;
    QTest::newRow("Page Down starts, the focus in Text1")
        << next << 1 << "Text1" << 1 << 0 << 1000 << "暂停";
    // A list normally uses Page Down to move its current row, so with the focus here the key has
    // to be taken before the list sees it. The test also checks that no row ends up selected.
    QTest::newRow("Page Down starts, the focus in the listing")
        << next << 1 << "List1" << 1 << 0 << 1000 << "暂停";
    QTest::newRow("Page Up pauses, the focus in Text2")
        << back << 1 << "Text2" << 0 << 1 << 0 << "继续";
    // The first press pauses and the second continues, so a trace that was never started ends up
    // running, as it does with two clicks on Command3.
    QTest::newRow("Page Up twice continues, the focus on 开始")
        << back << 2 << "Command1" << 0 << 2 << 1000 << "暂停";
}

void TraceWindowTest::presenterKeysPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, focus);
    QFETCH(int, startClicks);
    QFETCH(int, pauseClicks);
    QFETCH(int, intervalAfter);
    QFETCH(QString, pauseCaptionAfter);
    Trace &trace = *trace_;
    QVERIFY(showAndWait(trace.window));
    QWidget *focused = nullptr;
    FIND_CONTROL(focused, trace.window, focus);
    QVERIFY(forms::focusOn(trace.window, *focused));
    QSignalSpy starts(trace.Command1, &forms::CommandButton::clicked);
    QSignalSpy pauses(trace.Command3, &forms::CommandButton::clicked);

    QVERIFY(forms::pressKey(trace.window, Qt::Key(key), presses));
    QCOMPARE(starts.count(), startClicks);
    QCOMPARE(pauses.count(), pauseClicks);
    QCOMPARE(trace.interval(), intervalAfter);
    QCOMPARE(trace.Command3->text(), pauseCaptionAfter);
    // The keys went to the buttons, not into the box or the list.
    QCOMPARE(trace.Text1->text(), QStringLiteral("Text1"));
    QCOMPARE(trace.Text2->text(), QStringLiteral("Text2"));
    QCOMPARE(trace.selectedRows(), QList<int>());
}

void TraceWindowTest::presenterKeyDuringTheLastTickWaitsLikeAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("intervalAfter");
    QTest::addColumn<QString>("pauseCaptionAfter");
    QTest::newRow("Page Down, then Start") << int(Qt::Key_PageDown) << 1000 << "暂停";
    QTest::newRow("Page Up, then Pause") << int(Qt::Key_PageUp) << 0 << "继续";
}

void TraceWindowTest::presenterKeyDuringTheLastTickWaitsLikeAClick()
{
    QFETCH(int, key);
    QFETCH(int, intervalAfter);
    QFETCH(QString, pauseCaptionAfter);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    QVERIFY(forms::activateAndWait(trace.window));
    trace.ticks(9);

    QStringList delays;
    const forms::DelayRecorder delayRecorder(trace.window.pacedDelay(), delays);
    // Posted and not sent, so the key waits in the queue while the last tick runs. The interval
    // and caption are compared right after the tick to show that it had no effect yet.
    forms::postKey(&trace.window, Qt::Key(key));
    trace.tick();
    QCOMPARE(delays, (QStringList{"dell(50)", "dell(30)"}));
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.Command3->text(), QStringLiteral("暂停"));

    // For Page Down the interval is the value that changes, and for Page Up it is the caption.
    // Each row thus has one comparison that waits until the key has been handled.
    QTRY_COMPARE(trace.interval(), intervalAfter);
    QTRY_COMPARE(trace.Command3->text(), pauseCaptionAfter);
    QCOMPARE(trace.selectedRows(), QList<int>());
}

// The prompt is modal: the keys reach neither button while it is open, wherever they are sent.
void TraceWindowTest::presenterKeysDoNothingWhileThePromptIsOpen()
{
    Trace &trace = *trace_;
    trace.answerInTheDialog();
    TraceWindow &window = trace.window;
    QVERIFY(showAndWait(window));
    forms::CommandButton *command1 = trace.Command1;
    forms::CommandButton *command3 = trace.Command3;
    forms::Timer *timer2 = trace.Timer2;
    QSignalSpy starts(command1, &forms::CommandButton::clicked);
    QSignalSpy pauses(command3, &forms::CommandButton::clicked);

    emit timer2->timeout();
    emit timer2->timeout();
    {
        const forms::DialogAnswerer answerer({[&](QDialog &dialog) {
            // The keys go to the window behind the dialog as well as to the dialog itself. The
            // first must be held back by the modal state, and the second must not be passed on to
            // the buttons.
            for (QWindow *target : {window.windowHandle(), dialog.windowHandle()}) {
                QTest::keyClick(target, Qt::Key_PageDown);
                QTest::keyClick(target, Qt::Key_PageUp);
            }
            QLineEdit *entry = nullptr;
            FIND_CONTROL(entry, dialog, QString());
            QTest::keyClicks(entry, QStringLiteral("16"));
            dialog.accept();
        }});
        emit timer2->timeout();
        QCOMPARE(answerer.answered(), 1);
    }
    // Neither button was pressed, and 16 still went in as the reply: the caption is unchanged and
    // the interval is back at 1000.
    QCOMPARE(starts.count(), 0);
    QCOMPARE(pauses.count(), 0);
    QCOMPARE(command3->text(), QStringLiteral("暂停"));
    QCOMPARE(timer2->interval(), 1000);
}

void TraceWindowTest::controlsAsAScreenReaderReadsThem_data()
{
    using forms::Reading;
    QTest::addColumn<Reading>("reading");
    QTest::newRow("caption of x") << Reading{"Label1", QAccessible::StaticText, "X="};
    // The text boxes are read with the captions beside them, not with their object names or
    // contents. The fourth value for 开始 is the same text as its tool tip.
    QTest::newRow("x") << Reading{"Text1", QAccessible::EditableText, "X="};
    QTest::newRow("caption of y") << Reading{"Label2", QAccessible::StaticText, "Y="};
    QTest::newRow("y") << Reading{"Text2", QAccessible::EditableText, "Y="};
    QTest::newRow("开始 button") << Reading{"Command1", QAccessible::Button, "开始", "开始演示"};
    QTest::newRow("暂停 button") << Reading{"Command3", QAccessible::Button, "暂停"};
    QTest::newRow("listing") << Reading{"List1", QAccessible::List, "程序"};
}

void TraceWindowTest::controlsAsAScreenReaderReadsThem()
{
    QFETCH(forms::Reading, reading);
    QVERIFY(showAndWait(trace_->window));
    QVERIFY(forms::isReadAs(trace_->window, reading));
}

void TraceWindowTest::textBoxesAreLabelledByTheirCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("textBox");
    QTest::newRow("x") << QStringLiteral("Label1") << QStringLiteral("Text1");
    QTest::newRow("y") << QStringLiteral("Label2") << QStringLiteral("Text2");
}

// The name is not set by hand: Qt takes it from the label whose buddy the text box is.
void TraceWindowTest::textBoxesAreLabelledByTheirCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, textBox);
    forms::Label *label = nullptr;
    forms::TextBox *box = nullptr;
    FIND_CONTROL(label, trace_->window, caption);
    FIND_CONTROL(box, trace_->window, textBox);
    QCOMPARE(label->buddy(), box);
    // The name set on the box itself must be empty, otherwise the comparison of names below could
    // pass without the label having any part in it.
    QCOMPARE(box->accessibleName(), QString());

    QAccessibleInterface *labelElement = QAccessible::queryAccessibleInterface(label);
    QAccessibleInterface *boxElement = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(boxElement->text(QAccessible::Name), label->text());
    using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;
    // The relation is checked from both ends: the box names its label, and the label names its
    // box. Comparing pointers works because Qt keeps one accessible interface for each object.
    QCOMPARE(boxElement->relations(QAccessible::Label),
             Relations({{labelElement, QAccessible::Label}}));
    QCOMPARE(labelElement->relations(QAccessible::Labelled),
             Relations({{boxElement, QAccessible::Labelled}}));
}

void TraceWindowTest::highlightedRowIsTheRowAScreenReaderFindsSelected_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("row");
    // One tick stops short of the input row, so this row needs no reply. The others queue 4, which
    // is read on the third tick and leads past row 5.
    QTest::newRow("first row") << QStringList() << 1 << 0;
    QTest::newRow("input row, once x is read") << QStringList{"4"} << 3 << 2;
    QTest::newRow("Else, for a positive x") << QStringList{"4"} << 6 << 6;
    QTest::newRow("Text2.Text = y, below the rows shown at first") << QStringList{"4"} << 9 << 9;
}

// A screen reader follows the selected row of a list as it changes, and reads it if it is in view.
void TraceWindowTest::highlightedRowIsTheRowAScreenReaderFindsSelected()
{
    QFETCH(QStringList, replies);
    QFETCH(int, ticks);
    QFETCH(int, row);
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart(replies));
    trace.ticks(ticks);
    QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(trace.List1);
    QVERIFY(listing && listing->tableInterface());

    const QList<QAccessibleInterface *> selected = listing->tableInterface()->selectedCells();
    // Exactly one cell may be selected. With two, a screen reader could announce a row the trace
    // has already left.
    QCOMPARE(selected.size(), 1);
    QAccessibleInterface *cell = selected.first();
    QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
    QCOMPARE(cell->text(QAccessible::Name), TraceSequencer::listing().at(row));
    QVERIFY(cell->state().selected);
    // A cell scrolled out of view is reported as invisible, so the row for nine ticks passes only
    // if the list has scrolled down to row 9.
    QVERIFY(!cell->state().invisible);
}

void TraceWindowTest::everyShownElementIsNamed()
{
    QVERIFY(showAndWait(trace_->window));
    QVERIFY(forms::everyShownElementIsNamed(trace_->window));
}

// By then the listing has scrolled to its last rows, which did not show at first.
void TraceWindowTest::everyShownElementIsNamedAtTheEndOfATrace()
{
    Trace &trace = *trace_;
    QVERIFY(trace.openAndStart({QStringLiteral("4")}));
    // Ten ticks run the trace to its end, which leaves the list scrolled down with no row
    // highlighted.
    trace.ticks(10);
    QVERIFY(forms::everyShownElementIsNamed(trace.window));
}

// The test class is declared in this source file, so the output of moc for it has to be included
// here, after the class definition.
DEMO_TEST_MAIN(TraceWindowTest)
#include "tst_tracewindow.moc"
