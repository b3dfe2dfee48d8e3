// SPDX-License-Identifier: MIT
// The step sequencer on its own: what each Step of a pass asks of the chart, when the timer is
// stopped, what a Step arriving during a Step does, and the top of the pass count's range.
#include "demotest.h"
#include "stepactions.h"
#include "stepsequencer.h"

#include <QStringList>

#include <functional>

namespace {

// Writes down each action a Step asks for, and can start another Step from inside a wait, as a
// click handled in the event pump would.
class RecordingActions : public StepActions
{
public:
    void flashFigure(Figure figure) override
    {
        // The cast picks the name by position, so this order has to follow the enumerators of
        // Figure.
        static const char *const names[] = {"start terminal", "decision", "statement group 1",
                                            "statement group 2", "end terminal"};
        actions << QStringLiteral("flash %1").arg(QLatin1String(names[int(figure)]));
    }
    void flashOutcome(Outcome outcome) override
    {
        actions << (outcome == Outcome::True ? QStringLiteral("flash True")
                                             : QStringLiteral("flash False"));
    }
    void dell(int k) override
    {
        actions << QStringLiteral("dell(%1)").arg(k);
        // The hook is taken out and set to null before it runs: a Step started inside it could
        // wait here again and would otherwise call it recursively. The explicit null is needed
        // because a moved-from std::function has an unspecified value.
        if (duringWait) {
            const std::function<void()> once = std::move(duringWait);
            duringWait = nullptr;
            once();
        }
    }
    void setTicking(bool ticking) override
    {
        actions << (ticking ? QStringLiteral("tick") : QStringLiteral("stop ticking"));
    }

    QStringList actions;
    std::function<void()> duringWait;
};

// Nine entries for the four Steps of a pass: 0-1, 2-4, 5-6 and 7-8. stepDuringStepIsIgnored_data
// cuts them out by position, so a new entry here shifts its mid() calls.
QStringList truePass()
{
    return {"flash start terminal",    "dell(10)", "flash decision",     "flash True", "dell(10)",
            "flash statement group 1", "dell(10)", "flash end terminal", "dell(10)"};
}

// Differs from truePass at entries 3 and 5, the outcome and the statement group.
QStringList falsePass()
{
    return {"flash start terminal",    "dell(10)", "flash decision",     "flash False", "dell(10)",
            "flash statement group 2", "dell(10)", "flash end terminal", "dell(10)"};
}

} // namespace

class StepSequencerTest : public QObject
{
    Q_OBJECT

private slots:
    void onePass_data();
    void onePass();
    void branchesKeepAlternatingAtTheTopOfTheCount();
    void stepDuringStepIsIgnored_data();
    void stepDuringStepIsIgnored();
    void startTicksAndChangesNothingElse();
};

void StepSequencerTest::onePass_data()
{
    QTest::addColumn<int>("passNo");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("passNoAfter");

    QTest::newRow("pass 0 takes the True branch") << 0 << truePass() << 1;
    // The stop request follows the last wait, as a tenth entry within the fourth Step. Passes 3
    // and -1 also take False but expect no such entry.
    QTest::newRow("pass 1 takes the False branch and stops the timer")
        << 1 << (falsePass() << "stop ticking") << 2;
    QTest::newRow("pass 2 takes the True branch and leaves the timer running")
        << 2 << truePass() << 3;
    QTest::newRow("pass 3 leaves the timer running") << 3 << falsePass() << 4;
    // In C++ -1 % 2 is -1, so a parity test that compares with 1 would send this row down the True
    // branch.
    QTest::newRow("a negative odd pass takes the False branch") << -1 << falsePass() << 0;
    QTest::newRow("pass 32766 reaches the top of the count") << 32766 << truePass() << 32767;
    // 32767 is the largest std::int16_t. Going back to 32766 still turns odd into even, so the
    // next pass takes True.
    QTest::newRow("pass 32767 steps back instead of overflowing") << 32767 << falsePass() << 32766;
}

void StepSequencerTest::onePass()
{
    QFETCH(int, passNo);
    QFETCH(QStringList, actions);
    QFETCH(int, passNoAfter);

    StepSequencer sequencer;
    sequencer.setPassNo(std::int16_t(passNo));
    RecordingActions chart;
    // The Step number wraps to 0 at the fourth Step, and the pass number may change there but not
    // earlier.
    const int stepNoAfter[] = {1, 2, 3, 0};
    for (const int expected : stepNoAfter) {
        sequencer.step(chart);
        QCOMPARE(sequencer.stepNo(), expected);
        if (expected != 0)
            QCOMPARE(sequencer.passNo(), passNo);
    }
    QCOMPARE(chart.actions, actions);
    QCOMPARE(sequencer.passNo(), passNoAfter);
}

void StepSequencerTest::branchesKeepAlternatingAtTheTopOfTheCount()
{
    StepSequencer sequencer;
    sequencer.setPassNo(32765);
    QStringList expected;
    for (int pass = 0; pass < 6; ++pass)
        expected << (pass % 2 == 0 ? falsePass() : truePass());

    RecordingActions chart;
    for (int step = 0; step < 6 * 4; ++step)
        sequencer.step(chart);
    QCOMPARE(chart.actions, expected);
    // The passes are 32765, 32766, 32767, 32766, 32767 and 32766, which leaves 32767. Two of the
    // six start at the top and go down by 1 instead of up, a difference of 2 each.
    QCOMPARE(sequencer.passNo(), 32765 + 6 - 2 * 2);
}

void StepSequencerTest::stepDuringStepIsIgnored_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("stepNoAfter");
    QTest::addColumn<int>("passNoAfter");

    QTest::newRow("during the start terminal") << 0 << truePass().mid(0, 2) << 1 << 0;
    QTest::newRow("during the decision") << 1 << truePass().mid(2, 3) << 2 << 0;
    QTest::newRow("during a statement group") << 2 << truePass().mid(5, 2) << 3 << 0;
    QTest::newRow("during the end terminal") << 3 << truePass().mid(7, 2) << 0 << 1;
}

void StepSequencerTest::stepDuringStepIsIgnored()
{
    QFETCH(int, stepsBefore);
    QFETCH(QStringList, actions);
    QFETCH(int, stepNoAfter);
    QFETCH(int, passNoAfter);

    StepSequencer sequencer;
    RecordingActions chart;
    for (int step = 0; step < stepsBefore; ++step)
        sequencer.step(chart);
    chart.actions.clear();

    bool runningDuringWait = false;
    chart.duringWait = [&] {
        runningDuringWait = sequencer.isStepRunning();
        sequencer.step(chart);
    };
    sequencer.step(chart);

    // This also proves that the hook ran; without it the checks below would pass with no second
    // Step tried.
    QVERIFY(runningDuringWait);
    QVERIFY(!sequencer.isStepRunning());
    QCOMPARE(chart.actions, actions);
    QCOMPARE(sequencer.stepNo(), stepNoAfter);
    QCOMPARE(sequencer.passNo(), passNoAfter);

    // The next Step goes on from there.
    chart.actions.clear();
    // The hook is used up, so this is a plain Step. A sequencer still marked as running would
    // ignore it and leave the log empty.
    sequencer.step(chart);
    QVERIFY(!chart.actions.isEmpty());
}

void StepSequencerTest::startTicksAndChangesNothingElse()
{
    StepSequencer sequencer;
    RecordingActions chart;
    // One Step first moves the number off 0, so that a start which reset it would show.
    sequencer.step(chart);
    chart.actions.clear();
    sequencer.start(chart);
    sequencer.start(chart);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(chart.actions, (QStringList{"tick", "tick"}));
    QCOMPARE(sequencer.stepNo(), 1);
    QCOMPARE(sequencer.passNo(), 0);
}

DEMO_TEST_MAIN(StepSequencerTest)
#include "tst_stepsequencer.moc"
