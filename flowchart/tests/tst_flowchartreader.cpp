// SPDX-License-Identifier: MIT
// What a screen reader hears from Brelvo: each Step's figure, and the outcome after the decision,
// said as it starts to flash, by hand and in the run that Start begins; the window read as a
// window by its title; and nothing of it changes a flash, a delay or a count.
#include "commandbutton.h"
#include "delayrecorder.h"
#include "demotest.h"
#include "flowchartwindow.h"
#include "formtesting.h"
#include "listeningreader.h"
#include "paceddelay.h"
#include "timer.h"

#include <QAccessible>
#include <QEvent>

#include <memory>

namespace {

const QString Says = QStringLiteral("says ");
const QString Shown = QStringLiteral(" shown");

// Each text the reader was told, with the moment: right after which picture or label showed, and
// how often that one had shown since the text before.
QStringList sayingsAndTheirMoments(const QStringList &heard)
{
    QStringList moments;
    int lastSaying = -1;
    for (int index = 0; index < heard.size(); ++index) {
        if (!heard[index].startsWith(Says))
            continue;
        const int since = lastSaying + 1;
        lastSaying = index;
        const QString text = heard[index].mid(Says.size());
        const QString before = index > 0 ? heard[index - 1] : QString();
        if (!before.endsWith(Shown)) {
            moments << QStringLiteral("%1 after %2").arg(text, before);
            continue;
        }
        const int shows = int(heard.mid(since, index - since).count(before));
        const QString name = before.chopped(Shown.size());
        moments << (shows == 1 ? QStringLiteral("%1 as %2 first shows").arg(text, name)
                               : QStringLiteral("%1 as %2 shows for the %3th time")
                                     .arg(text, name)
                                     .arg(shows));
    }
    return moments;
}

QString first(const char *text, const char *shown)
{
    return QStringLiteral("%1 as %2 first shows")
        .arg(QString::fromUtf8(text), QLatin1String(shown));
}

// What a reader is told in each Step of the first two passes, and when.
const QList<QStringList> Steps = {
    {first("开始", "Picture2")},     {first("逻辑表达式", "Picture5"), first("True", "Label1")},
    {first("语句组1", "Picture9")},  {first("结束", "Picture13")},
    {first("开始", "Picture2")},     {first("逻辑表达式", "Picture5"), first("False", "Label2")},
    {first("语句组2", "Picture11")}, {first("结束", "Picture13")},
};

const QStringList TwoPassesSaid = {"开始", "逻辑表达式", "True",  "语句组1", "结束",
                                   "开始", "逻辑表达式", "False", "语句组2", "结束"};

// Writes down each delay and each time a control of the window is shown or hidden.
class ChartLog : public QObject
{
public:
    explicit ChartLog(FlowchartWindow &window)
        : delays_(window.pacedDelay(), log)
    {
        for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            control->installEventFilter(this);
    }

    QStringList log;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            log << watched->objectName() + (event->type() == QEvent::Show ? " shown" : " hidden");
        return false;
    }

private:
    forms::DelayRecorder delays_;
};

} // namespace

class FlowchartReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachStepSaysItsFigureAsItStartsToFlash_data();
    void eachStepSaysItsFigureAsItStartsToFlash();
    void theRunThatStartBeginsSaysEachStep();
    void windowIsAWindowNamedByItsTitle();
    void aListeningReaderChangesNoFlashDelayOrCount();

private:
    // Straight to the button, so that what the reader hears ends with the Step the click ran.
    static void click(forms::CommandButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<FlowchartWindow> window_;
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::Timer *Timer1 = nullptr;
};

void FlowchartReaderTest::init()
{
    window_ = std::make_unique<FlowchartWindow>();
    window_->pacedDelay().setPaced(false);
    FIND_CONTROL(Command1, *window_, "Command1");
    FIND_CONTROL(Command2, *window_, "Command2");
    FIND_CONTROL(Timer1, *window_, "Timer1");
    QVERIFY(forms::showAndWait(*window_));
    // Where a person pressing Space on it has it, so that a click moves no focus.
    QVERIFY(forms::focusOn(*window_, *Command2));
}

void FlowchartReaderTest::cleanup()
{
    window_.reset();
}

void FlowchartReaderTest::eachStepSaysItsFigureAsItStartsToFlash_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QStringList>("moments");
    const char *names[] = {
        "the start",       "the decision, then True",  "statement group 1", "the end",
        "the start again", "the decision, then False", "statement group 2", "the end again"};
    for (int step = 0; step < Steps.size(); ++step)
        QTest::addRow("Step %d: %s", step + 1, names[step]) << step << Steps[step];
}

void FlowchartReaderTest::eachStepSaysItsFigureAsItStartsToFlash()
{
    QFETCH(int, stepsBefore);
    QFETCH(QStringList, moments);
    for (int step = 0; step < stepsBefore; ++step)
        click(Command2);
    LISTEN_AS_A_SCREEN_READER(reader);

    click(Command2);
    QCOMPARE(sayingsAndTheirMoments(reader.heard), moments);
    QCOMPARE(reader.focused(), QStringList());
}

// Ticks are emitted at once rather than waited for, as a Step runs its own event pump.
void FlowchartReaderTest::theRunThatStartBeginsSaysEachStep()
{
    QVERIFY(forms::focusOn(*window_, *Command1));
    LISTEN_AS_A_SCREEN_READER(reader);
    click(Command1);
    constexpr int MostTicks = 12;
    int ticks = 0;
    while (Timer1->interval() > 0 && ticks < MostTicks) {
        emit Timer1->timeout();
        ++ticks;
    }

    QCOMPARE(ticks, 8);
    QCOMPARE(reader.said(), TwoPassesSaid);
    QStringList moments;
    for (const QStringList &step : Steps)
        moments << step;
    QCOMPARE(sayingsAndTheirMoments(reader.heard), moments);
    QCOMPARE(reader.focused(), QStringList());
}

void FlowchartReaderTest::windowIsAWindowNamedByItsTitle()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Brelvo"));
    QVERIFY(forms::pressKey(*window_, Qt::ControlModifier | Qt::Key_BracketLeft));
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Brelvo — 慢放 50%"));
}

// Two passes on a window without a reader, then on one with a reader listening.
void FlowchartReaderTest::aListeningReaderChangesNoFlashDelayOrCount()
{
    const auto twoPasses = [this](FlowchartWindow &window) {
        ChartLog chart(window);
        for (int step = 0; step < 8; ++step)
            QTest::mouseClick(window.findChild<forms::CommandButton *>("Command2"), Qt::LeftButton);
        return chart.log << QStringLiteral("%1 iterations, %2 pumps")
                                .arg(window.pacedDelay().iterations())
                                .arg(window.pacedDelay().pumps());
    };
    const QStringList withoutReader = twoPasses(*window_);

    FlowchartWindow listenedTo;
    listenedTo.pacedDelay().setPaced(false);
    QVERIFY(forms::showAndWait(listenedTo));
    LISTEN_AS_A_SCREEN_READER(reader);
    const QStringList withReader = twoPasses(listenedTo);

    QCOMPARE(reader.said(), TwoPassesSaid);
    QCOMPARE(withReader, withoutReader);
    QCOMPARE(listenedTo.passNo(), window_->passNo());
    QCOMPARE(listenedTo.stepNo(), window_->stepNo());
}

DEMO_TEST_MAIN(FlowchartReaderTest)
#include "tst_flowchartreader.moc"
