// Quintar on real widgets: the window as described, a trace driven tick by tick with the replies
// a person might type, Start, Pause and Continue, clicks during the last tick's delays, the
// modal prompt, and what the window looks like.
#include "commandbutton.h"
#include "demotest.h"
#include "formtesting.h"
#include "label.h"
#include "listbox.h"
#include "scriptedprompt.h"
#include "textbox.h"
#include "timer.h"
#include "tracewindow.h"
#include "windowprobe.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using forms::pressZoomKey;
using forms::showAndWait;
using forms::WindowProbe;

namespace {

const QColor BackColour(192, 255, 192);
const QColor ButtonFace(192, 255, 255);
const QString RetryLine = QStringLiteral("只接受-32768到32767的整数，小数取最接近的整数");

// The trace window on screen, its prompt answering from a script and its delay unpaced.
class Trace
{
public:
    Trace()
        : prompt(new forms::ScriptedPrompt)
    {
        window.setPrompt(std::unique_ptr<forms::Prompt>(prompt));
        window.pacedDelay().setPaced(false);
    }

    TraceWindow window;
    forms::ScriptedPrompt *prompt;

    template <typename ControlType> ControlType *control(const char *name)
    {
        return window.findChild<ControlType *>(QString::fromLatin1(name));
    }
    forms::ListBox *list() { return control<forms::ListBox>("List1"); }
    forms::Timer *timer() { return control<forms::Timer>("Timer2"); }
    QString text(const char *name) { return control<forms::TextBox>(name)->Text(); }
    QString caption(const char *name) { return control<forms::CommandButton>(name)->Caption(); }
    int interval() { return timer()->Interval(); }

    // Opens the window and presses "开始"; the prompt answers with the replies in turn.
    bool openAndStart(const QStringList &replies = {})
    {
        for (const QString &reply : replies)
            prompt->answer(reply);
        if (!showAndWait(window))
            return false;
        click("Command1");
        return true;
    }

    void click(const char *name)
    {
        QTest::mouseClick(control<forms::CommandButton>(name), Qt::LeftButton);
    }
    // As the timer delivers a tick, without waiting the second for it.
    void tick() { emit timer()->Tick(); }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }

    QList<int> selectedRows()
    {
        QList<int> rows;
        for (int row = 0; row < list()->count(); ++row) {
            if (list()->Selected(row))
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
    explicit HighlightRecorder(Trace &trace)
    {
        QObject::connect(trace.list(), &QListWidget::itemSelectionChanged, &connection_, [&] {
            const QList<int> rows = trace.selectedRows();
            if (!rows.isEmpty())
                highlighted << rows;
        });
    }
    QList<int> highlighted;

private:
    // Ends the recording with the recorder.
    QObject connection_;
};

// A rectangle of the window in pixels, as twips for the probe.
QRect twipsOf(const forms::Form &window, const QRect &pixels)
{
    const double twipsPerPixel = 1.0 / window.scale().pixelsPerTwip();
    return QRectF(QPointF(pixels.topLeft()) * twipsPerPixel, QSizeF(pixels.size()) * twipsPerPixel)
        .toRect();
}

QRect rowInWindow(forms::ListBox *list, int row)
{
    const QRect inViewport = list->visualItemRect(list->item(row));
    return QRect(list->viewport()->mapTo(list->form(), inViewport.topLeft()), inViewport.size());
}

// What the screen shows of the window as each delay begins: only what has really been drawn.
class ScreenAtEachDelay : public forms::PacedDelay::Observer
{
public:
    explicit ScreenAtEachDelay(TraceWindow &window)
        : window_(window)
    {
        window.pacedDelay().setObserver(this);
    }
    ~ScreenAtEachDelay() override { window_.pacedDelay().setObserver(nullptr); }

    void delayStarted(int k) override
    {
        ks << k;
        shots.push_back(WindowProbe::onScreen(window_));
    }

    QList<int> ks;
    std::vector<WindowProbe> shots;

private:
    TraceWindow &window_;
};

// Clicks as a person makes them, delivered through the window, so that a modal dialog can block
// them; a click sent to the widget itself would pass any dialog by.
void clickThroughTheWindowSystem(forms::CommandButton *button)
{
    forms::clickAt(*button->form(), button->twipsGeometry().center());
}

void clickThroughTheWindowSystem(forms::ListBox *list, int row)
{
    forms::Form &window = *list->form();
    forms::clickAt(window,
                   QPointF(rowInWindow(list, row).center()) / window.scale().pixelsPerTwip());
}

} // namespace

class TraceWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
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

private:
    int cursorFlashTime_ = 0;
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

void TraceWindowTest::windowAsDescribed()
{
    TraceWindow window;
    QCOMPARE(window.Caption(), QStringLiteral("Quintar"));
    QCOMPARE(window.clientTwips(), QSize(7845, 3900));
    QCOMPARE(window.size(), QSize(523, 260));
    QCOMPARE(window.palette().color(QPalette::Window), BackColour);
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
    QTest::addColumn<int>("fontPixels");
    // The controls at 100 % and again at 200 %.
    struct Zoom
    {
        double zoom;
        int fontPixels;
    };
    for (const Zoom &at : {Zoom{1.0, 21}, Zoom{2.0, 42}}) {
        const auto row = [&at](const char *name) -> QTestData & {
            return forms::newZoomRow(name, at.zoom) << QString::fromLatin1(name);
        };
        row("Label1") << "X=" << QRectF(120, 480, 495, 495) << "" << at.fontPixels;
        row("Text1") << "Text1" << QRectF(720, 480, 1215, 495) << "" << at.fontPixels;
        row("Label2") << "Y=" << QRectF(120, 1200, 495, 495) << "" << at.fontPixels;
        row("Text2") << "Text2" << QRectF(720, 1200, 1215, 495) << "" << at.fontPixels;
        row("Command1") << "开始" << QRectF(720, 2040, 1215, 495) << "开始演示" << at.fontPixels;
        row("Command3") << "暂停" << QRectF(720, 2880, 1215, 495) << "" << at.fontPixels;
        row("List1") << "" << QRectF(2160, 120, 5535, 3210) << "" << at.fontPixels;
    }
}

void TraceWindowTest::controlsAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    QFETCH(QString, toolTip);
    QFETCH(int, fontPixels);
    TraceWindow window;
    window.setZoom(zoom);
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property("text").toString(), text);
    // Twips stay as described; the pixels grow with the zoom.
    QVERIFY(forms::isPlacedAt(*widget, twips));
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    QCOMPARE(widget->font().pixelSize(), fontPixels);
}

void TraceWindowTest::openingShowsTheListingAndTheInitialTexts()
{
    Trace trace;
    QCOMPARE(trace.list()->count(), 0);
    QVERIFY(showAndWait(trace.window));
    QCOMPARE(trace.list()->count(), 11);
    QCOMPARE(trace.list()->item(0)->text(), QStringLiteral("Private Sub Command1_Click()"));
    QCOMPARE(trace.list()->item(2)->text(), QStringLiteral("  x = InputBox( \"请输入x\")"));
    QCOMPARE(trace.list()->item(2)->text().size(), 23);
    QCOMPARE(trace.list()->item(10)->text(), QStringLiteral("End Sub"));
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.text("Text1"), QStringLiteral("Text1"));
    QCOMPARE(trace.text("Text2"), QStringLiteral("Text2"));
    QCOMPARE(trace.caption("Command3"), QStringLiteral("暂停"));
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.window.sequencer().runState(), TraceSequencer::Running);
}

void TraceWindowTest::repliesAndWhatTheyShow_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("16") << QStringList{"16"} << "16"
                        << "4";
    QTest::newRow("-9") << QStringList{"-9"} << "-9"
                        << "3";
    QTest::newRow("2") << QStringList{"2"} << "2"
                       << "1.414214";
    QTest::newRow("0") << QStringList{"0"} << "0"
                       << "0";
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
    QTest::newRow("40000 and 1e3, then 0") << QStringList{"40000", "1e3", "0"} << "0"
                                           << "0";
}

void TraceWindowTest::repliesAndWhatTheyShow()
{
    QFETCH(QStringList, replies);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Trace trace;
    QVERIFY(trace.openAndStart(replies));
    trace.ticks(3);

    QStringList prompts{QStringLiteral("请输入x")};
    while (prompts.size() < replies.size())
        prompts << QStringLiteral("请输入x\n") + RetryLine;
    QCOMPARE(trace.prompt->promptsAsked(), prompts);
    QCOMPARE(trace.prompt->titlesAsked().constFirst(), QStringLiteral("Quintar"));
    QCOMPARE(trace.interval(), 1000);

    trace.tick();
    QCOMPARE(trace.text("Text1"), x);
    QCOMPARE(trace.text("Text2"), QStringLiteral("0"));
    trace.ticks(5);
    QCOMPARE(trace.text("Text1"), x);
    QCOMPARE(trace.text("Text2"), y);
}

void TraceWindowTest::rowsTickByTick_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("y");
    QTest::newRow("x of 0 or more") << "16" << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10} << "4";
    QTest::newRow("x below 0") << "-9" << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10} << "3";
}

void TraceWindowTest::rowsTickByTick()
{
    QFETCH(QString, reply);
    QFETCH(QList<int>, rows);
    QFETCH(QString, y);
    Trace trace;
    QVERIFY(trace.openAndStart({reply}));
    const HighlightRecorder recorder(trace);
    for (int tickNo = 1; tickNo <= 9; ++tickNo) {
        trace.tick();
        QCOMPARE(trace.selectedRows(), QList<int>{rows[tickNo - 1]});
        QCOMPARE(trace.text("Text1"), tickNo < 2 ? "Text1" : tickNo < 4 ? "0" : reply);
        QCOMPARE(trace.text("Text2"), tickNo < 2 ? "Text2" : tickNo < 9 ? "0" : y);
    }
    QCOMPARE(trace.interval(), 1000);

    // The last row is highlighted only while the last tick waits, then the list is left clear.
    trace.window.pacedDelay().resetCounts();
    trace.tick();
    QCOMPARE(recorder.highlighted, rows);
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.window.pacedDelay().iterations(), 300u * 50 * 50 + 300u * 30 * 30);
    QCOMPARE(trace.window.pacedDelay().pumps(), 0u);
}

void TraceWindowTest::highlightedRowIsScrolledIntoView()
{
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    forms::ListBox *list = trace.list();
    const QRect viewport = list->viewport()->rect();
    // Not all eleven rows fit, so the list has to scroll to its last rows.
    QVERIFY(!viewport.contains(list->visualItemRect(list->item(10))));

    for (int tickNo = 1; tickNo <= 9; ++tickNo) {
        trace.tick();
        const int row = trace.selectedRows().constFirst();
        QVERIFY2(viewport.contains(list->visualItemRect(list->item(row))),
                 qPrintable(QStringLiteral("row %1").arg(row)));
    }
    trace.tick();
    QVERIFY(viewport.contains(list->visualItemRect(list->item(10))));
}

void TraceWindowTest::cancelWaitsAtTheInputRow_data()
{
    QTest::addColumn<QStringList>("resumeClicks");
    QTest::newRow("Start") << QStringList{"Command1"};
    QTest::newRow("Pause, then Continue") << QStringList{"Command3", "Command3"};
}

void TraceWindowTest::cancelWaitsAtTheInputRow()
{
    QFETCH(QStringList, resumeClicks);
    Trace trace;
    trace.prompt->answer(QStringLiteral("abc"));
    trace.prompt->cancel();
    QVERIFY(trace.openAndStart());
    trace.ticks(3);
    QCOMPARE(trace.prompt->promptsAsked().size(), 2);
    QCOMPARE(trace.selectedRows(), QList<int>{2});
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.text("Text1"), QStringLiteral("0"));

    for (const QString &name : resumeClicks)
        trace.click(qPrintable(name));
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.caption("Command3"), QStringLiteral("暂停"));
    trace.prompt->answer(QStringLiteral("-9"));
    trace.tick();
    QCOMPARE(trace.prompt->promptsAsked().size(), 3);
    QCOMPARE(trace.prompt->promptsAsked().constLast(), QStringLiteral("请输入x"));
    QCOMPARE(trace.selectedRows(), QList<int>{2});
    QCOMPARE(trace.interval(), 1000);
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{3});
    QCOMPARE(trace.text("Text1"), QStringLiteral("-9"));
}

void TraceWindowTest::replyOfMinus987StopsUntilStart()
{
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("-987")}));
    trace.ticks(3);
    QCOMPARE(trace.selectedRows(), QList<int>{2});
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.text("Text1"), QStringLiteral("0"));

    trace.click("Command1");
    QCOMPARE(trace.interval(), 1000);
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{3});
    QCOMPARE(trace.text("Text1"), QStringLiteral("-987"));
    trace.ticks(5);
    QCOMPARE(trace.text("Text2"), QStringLiteral("31.41656"));
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.prompt->promptsAsked().size(), 1);
}

void TraceWindowTest::pauseFreezesAndContinueResumes()
{
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(5);
    QCOMPARE(trace.selectedRows(), QList<int>{4});

    trace.click("Command3");
    QCOMPARE(trace.caption("Command3"), QStringLiteral("继续"));
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.selectedRows(), QList<int>{4});

    trace.click("Command3");
    QCOMPARE(trace.caption("Command3"), QStringLiteral("暂停"));
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.selectedRows(), QList<int>{4});
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{6});
}

void TraceWindowTest::continueBeforeTheFirstStartStartsTheTrace()
{
    Trace trace;
    QVERIFY(showAndWait(trace.window));
    trace.click("Command3");
    QCOMPARE(trace.caption("Command3"), QStringLiteral("继续"));
    QCOMPARE(trace.interval(), 0);
    trace.click("Command3");
    QCOMPARE(trace.caption("Command3"), QStringLiteral("暂停"));
    QCOMPARE(trace.interval(), 1000);
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{0});
}

void TraceWindowTest::startWhileRunningChangesNothing()
{
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(5);
    trace.click("Command1");
    QCOMPARE(trace.interval(), 1000);
    QCOMPARE(trace.selectedRows(), QList<int>{4});
    QCOMPARE(trace.text("Text1"), QStringLiteral("16"));
    QCOMPARE(trace.text("Text2"), QStringLiteral("0"));
    QCOMPARE(trace.caption("Command3"), QStringLiteral("暂停"));
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{6});
}

void TraceWindowTest::clickDuringTheLastTickIsHandledAfterIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("intervalAfter");
    QTest::addColumn<QString>("pauseCaptionAfter");
    QTest::newRow("Start") << "Command1" << 1000 << "暂停";
    QTest::newRow("Pause") << "Command3" << 0 << "继续";
}

void TraceWindowTest::clickDuringTheLastTickIsHandledAfterIt()
{
    QFETCH(QString, button);
    QFETCH(int, intervalAfter);
    QFETCH(QString, pauseCaptionAfter);
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(9);

    auto *clicked = trace.control<forms::CommandButton>(qPrintable(button));
    bool tickRunning = false;
    bool handledDuringTick = false;
    QList<int> rowsWhenHandled{-1};
    connect(clicked, &forms::CommandButton::Click, this, [&] {
        handledDuringTick = tickRunning;
        rowsWhenHandled = trace.selectedRows();
    });
    QSignalSpy clicks(clicked, &forms::CommandButton::Click);
    forms::postClick(clicked);
    tickRunning = true;
    trace.tick();
    tickRunning = false;
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(trace.interval(), 0);

    QTRY_COMPARE(clicks.count(), 1);
    QVERIFY(!handledDuringTick);
    QCOMPARE(rowsWhenHandled, QList<int>());
    QCOMPARE(trace.interval(), intervalAfter);
    QCOMPARE(trace.caption("Command3"), pauseCaptionAfter);
}

void TraceWindowTest::zoomKeyDuringTheLastTickIsHandledAfterIt_data()
{
    QTest::addColumn<double>("zoomBefore");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("zoomAfter");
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
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.window.setZoom(zoomBefore);
    // Keys go to the active window.
    QVERIFY(forms::activateAndWait(trace.window));
    const HighlightRecorder recorder(trace);
    trace.ticks(9);

    trace.window.pacedDelay().resetCounts();
    forms::postKey(&trace.window, Qt::ControlModifier | Qt::Key(key));
    trace.tick();
    QCOMPARE(trace.window.zoom(), zoomBefore);
    QTRY_COMPARE(trace.window.zoom(), zoomAfter);

    QCOMPARE(recorder.highlighted, (QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10}));
    QCOMPARE(trace.selectedRows(), QList<int>());
    QCOMPARE(trace.text("Text1"), QStringLiteral("16"));
    QCOMPARE(trace.text("Text2"), QStringLiteral("4"));
    QCOMPARE(trace.interval(), 0);
    QCOMPARE(trace.window.pacedDelay().iterations(), 300u * 50 * 50 + 300u * 30 * 30);
    QCOMPARE(trace.window.pacedDelay().pumps(), 0u);
}

void TraceWindowTest::tickAfterTheEndBeginsANewTrace()
{
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(10);

    trace.click("Command1");
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{0});
    QCOMPARE(trace.text("Text1"), QStringLiteral("16"));
    QCOMPARE(trace.text("Text2"), QStringLiteral("4"));
    trace.tick();
    QCOMPARE(trace.selectedRows(), QList<int>{1});
    QCOMPARE(trace.text("Text1"), QStringLiteral("0"));
    QCOMPARE(trace.text("Text2"), QStringLiteral("0"));
    trace.prompt->answer(QStringLiteral("-9"));
    trace.ticks(2);
    QCOMPARE(trace.prompt->promptsAsked().size(), 2);
    QCOMPARE(trace.text("Text1"), QStringLiteral("-9"));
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
    Trace trace;
    QVERIFY(trace.openAndStart({reply}));
    trace.ticks(9);
    QCoreApplication::processEvents();

    forms::ListBox *list = trace.list();
    const QColor highlight = list->palette().color(QPalette::Highlight);
    const auto highlightIn = [&](const WindowProbe &probe, const QRect &pixels) {
        return probe.countColour(twipsOf(trace.window, pixels), highlight, 8);
    };
    const ScreenAtEachDelay screen(trace.window);
    trace.tick();

    QCOMPARE(screen.ks, (QList<int>{50, 30}));
    const QRect endSub = rowInWindow(list, 10);
    const QRect row9 = rowInWindow(list, 9);
    const QRect wholeList = list->geometry();
    const WindowProbe &duringDell50 = screen.shots[0];
    QVERIFY2(highlightIn(duringDell50, endSub) > endSub.width() * endSub.height() / 2,
             qPrintable(QString::number(highlightIn(duringDell50, endSub))));
    QCOMPARE(highlightIn(duringDell50, row9), 0);
    const WindowProbe &duringDell30 = screen.shots[1];
    QCOMPARE(highlightIn(duringDell30, wholeList), 0);
}

// The real dialog: it shows the prompt, the window takes no clicks while it is open, and what
// is typed becomes x.
void TraceWindowTest::promptIsModal()
{
    TraceWindow window;
    window.pacedDelay().setPaced(false);
    QVERIFY(showAndWait(window));
    auto *command1 = window.findChild<forms::CommandButton *>(QStringLiteral("Command1"));
    auto *command3 = window.findChild<forms::CommandButton *>(QStringLiteral("Command3"));
    auto *list1 = window.findChild<forms::ListBox *>(QStringLiteral("List1"));
    auto *timer2 = window.findChild<forms::Timer *>(QStringLiteral("Timer2"));
    QSignalSpy command1Clicks(command1, &forms::CommandButton::Click);
    QSignalSpy command3Clicks(command3, &forms::CommandButton::Click);

    // Each dialog that opens gets the next typed reply.
    const QStringList typed{QStringLiteral("abc"), QStringLiteral("16")};
    QStringList labels;
    QStringList titles;
    QList<int> intervalsWhileOpen;
    QList<int> selectedWhileOpen;
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        auto *edit = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        if (!edit) {
            QTimer::singleShot(10, this, answer);
            return;
        }
        labels << dialog->labelText();
        titles << dialog->windowTitle();
        intervalsWhileOpen << timer2->Interval();
        clickThroughTheWindowSystem(command1);
        clickThroughTheWindowSystem(command3);
        clickThroughTheWindowSystem(list1, 5);
        selectedWhileOpen << list1->currentRow();
        QTest::keyClicks(edit, typed[labels.size() - 1]);
        dialog->accept();
        if (labels.size() < typed.size())
            QTimer::singleShot(0, this, answer);
    };

    emit timer2->Tick();
    emit timer2->Tick();
    QTimer::singleShot(0, this, answer);
    emit timer2->Tick();

    QCOMPARE(labels,
             (QStringList{QStringLiteral("请输入x"), QStringLiteral("请输入x\n") + RetryLine}));
    QCOMPARE(titles, (QStringList{QStringLiteral("Quintar"), QStringLiteral("Quintar")}));
    QCOMPARE(intervalsWhileOpen, (QList<int>{0, 0}));
    QCOMPARE(selectedWhileOpen, (QList<int>{2, 2}));
    QCOMPARE(command1Clicks.count(), 0);
    QCOMPARE(command3Clicks.count(), 0);
    QCOMPARE(command3->Caption(), QStringLiteral("暂停"));
    QCOMPARE(timer2->Interval(), 1000);

    emit timer2->Tick();
    QCOMPARE(window.findChild<forms::TextBox *>(QStringLiteral("Text1"))->Text(),
             QStringLiteral("16"));
    // With the prompt closed the same clicks reach the window again.
    clickThroughTheWindowSystem(command3);
    QCOMPARE(command3->Caption(), QStringLiteral("继续"));
    clickThroughTheWindowSystem(list1, 5);
    QCOMPARE(list1->currentRow(), 5);
}

void TraceWindowTest::grabShowsColoursAndTheHighlightedRow_data()
{
    QTest::addColumn<int>("zoomInPresses");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("rowHeight");
    QTest::newRow("100 %") << 0 << 1.0 << 25;
    QTest::newRow("200 %, Ctrl++ three times") << 3 << 2.0 << 50;
}

void TraceWindowTest::grabShowsColoursAndTheHighlightedRow()
{
    QFETCH(int, zoomInPresses);
    QFETCH(double, zoom);
    QFETCH(int, rowHeight);
    Trace trace;
    QVERIFY(trace.openAndStart({QStringLiteral("16")}));
    trace.ticks(5);
    const int highlightedRow = 4;
    QCOMPARE(trace.selectedRows(), QList<int>{highlightedRow});
    QVERIFY(pressZoomKey(trace.window, Qt::Key_Plus, zoomInPresses));
    QCOMPARE(trace.window.zoom(), zoom);

    const WindowProbe probe(trace.window);
    QCOMPARE(probe.image().size(), QSize(523, 260) * zoom);
    // The rows grow with the font.
    QCOMPARE(rowInWindow(trace.list(), highlightedRow).height(), rowHeight);
    // Bare window, and the lower right of the labels, below their captions.
    QCOMPARE(probe.colourAt({60, 60}), BackColour);
    QCOMPARE(probe.colourAt({1000, 3600}), BackColour);
    QCOMPARE(probe.colourAt({560, 920}), BackColour);
    QCOMPARE(probe.colourAt({560, 1640}), BackColour);

    // The buttons' faces are tinted with the face colour: Fusion shades the colour lighter and
    // paler, so the face keeps its hue, not its exact value.
    for (const char *name : {"Command1", "Command3"}) {
        auto *button = trace.control<forms::CommandButton>(name);
        const QRect face = button->geometry().adjusted(4, 4, -4, -4);
        int tinted = 0;
        for (int y = face.top(); y <= face.bottom(); ++y) {
            for (int x = face.left(); x <= face.right(); ++x) {
                const QColor pixel = probe.image().pixelColor(x, y);
                if (std::abs(pixel.hsvHue() - ButtonFace.hsvHue()) <= 6 &&
                    pixel.hsvSaturation() >= 8)
                    ++tinted;
            }
        }
        const int all = face.width() * face.height();
        QVERIFY2(tinted > all * 3 / 4,
                 qPrintable(
                     QStringLiteral("%1: %2 of %3 pixels tinted").arg(name).arg(tinted).arg(all)));
    }

    // The highlight fills the row that is highlighted, and not its neighbours.
    const QColor highlight = trace.list()->palette().color(QPalette::Highlight);
    const auto highlightIn = [&](int row) {
        return probe.countColour(twipsOf(trace.window, rowInWindow(trace.list(), row)), highlight,
                                 8);
    };
    const QRect rowPixels = rowInWindow(trace.list(), highlightedRow);
    QVERIFY2(highlightIn(highlightedRow) > rowPixels.width() * rowPixels.height() / 2,
             qPrintable(QString::number(highlightIn(highlightedRow))));
    QCOMPARE(highlightIn(highlightedRow - 1), 0);
    QCOMPARE(highlightIn(highlightedRow + 1), 0);
}

void TraceWindowTest::text2ShowsTheBeginningOfALongNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("focused");
    QTest::newRow("1.414214") << "1.414214" << false;
    QTest::newRow("31.41656") << "31.41656" << false;
    QTest::newRow("1.414214 with the focus") << "1.414214" << true;
    QTest::newRow("31.41656 with the focus") << "31.41656" << true;
}

// A number set by the program is drawn from its first digit: the left of the box looks just as
// it does with only the first three characters in it.
void TraceWindowTest::text2ShowsTheBeginningOfALongNumber()
{
    QFETCH(QString, number);
    QFETCH(bool, focused);
    Trace trace;
    QVERIFY(showAndWait(trace.window));
    auto *text2 = trace.control<forms::TextBox>("Text2");
    if (focused) {
        QVERIFY(forms::activateAndWait(trace.window));
        text2->setFocus();
        QTRY_VERIFY(text2->hasFocus());
    }
    const QFontMetrics metrics(text2->font());
    QVERIFY2(metrics.horizontalAdvance(number) > text2->contentsRect().width(),
             "the number must be wider than the box");

    const QString firstDigits = number.left(3);
    const QRect geometry = text2->geometry();
    const QRect left(geometry.topLeft(),
                     QSize(metrics.horizontalAdvance(firstDigits), geometry.height()));
    const auto leftOfTheBox = [&](const QString &text) {
        text2->SetText(text);
        return WindowProbe(trace.window).image().copy(left);
    };
    const QImage firstDigitsOnly = leftOfTheBox(firstDigits);
    const QImage whole = leftOfTheBox(number);
    QCOMPARE(text2->Text(), number);
    QCOMPARE(whole, firstDigitsOnly);
    QVERIFY(WindowProbe(trace.window).countColour(twipsOf(trace.window, left), Qt::black, 96) > 0);
}

DEMO_TEST_MAIN(TraceWindowTest)
#include "tst_tracewindow.moc"
