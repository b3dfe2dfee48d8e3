// SPDX-License-Identifier: MIT
// The trace demo's logic without a window: the listing, the steps of each tick in order, how a
// reply becomes x and y, Cancel, the -987 stop, Pause and Continue, and a trace run again.
#include "demotest.h"
#include "scriptedprompt.h"
#include "traceactions.h"
#include "tracesequencer.h"

#include <cmath>

namespace {

// Writes down what the sequencer asks of the trace, one entry per call.
class RecordingActions : public TraceActions
{
public:
    forms::ScriptedPrompt prompt;
    QStringList log;

    void highlightRow(int row) override { log << QStringLiteral("highlight %1").arg(row); }
    void unhighlightRow(int row) override { log << QStringLiteral("unhighlight %1").arg(row); }
    void showX(const QString &text) override { log << QStringLiteral("x shows ") + text; }
    void showY(const QString &text) override { log << QStringLiteral("y shows ") + text; }
    void showPaused(bool paused) override
    {
        log << (paused ? QStringLiteral("paused") : QStringLiteral("running"));
    }
    void setTicking(bool ticking) override
    {
        log << (ticking ? QStringLiteral("ticking") : QStringLiteral("not ticking"));
    }
    // Logged before asking, so that calls made while the prompt is open come after this entry.
    // Cancel gives nullopt, which is not the same as an accepted empty text: the sequencer asks
    // again after an empty reply but gives up on Cancel.
    std::optional<QString> askForX(const QString &promptText) override
    {
        log << QStringLiteral("ask for x");
        const forms::PromptReply reply = prompt.ask(nullptr, promptText, QStringLiteral("Quintar"));
        return reply.accepted ? std::optional<QString>(reply.text) : std::nullopt;
    }
    // Logs k and returns at once, so a trace runs without waiting.
    void dell(int k) override { log << QStringLiteral("dell(%1)").arg(k); }
};

// One tick, and what it did as one line.
QString tick(TraceSequencer &sequencer, RecordingActions &actions)
{
    // Cleared first, so the line holds this tick's calls alone; whatever start() or earlier ticks
    // logged is dropped.
    actions.log.clear();
    sequencer.tick(actions);
    return actions.log.join(QStringLiteral("; "));
}

// Leaves the log uncleared: entries pile up until tick() is next called.
void runTicks(TraceSequencer &sequencer, RecordingActions &actions, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        sequencer.tick(actions);
}

// Loads and runs all ten ticks of a trace with x = 16.
void runOneTrace(TraceSequencer &sequencer, RecordingActions &actions)
{
    // Queued before the ticks run, because the third tick asks for x and needs its reply waiting.
    actions.prompt.answer(QStringLiteral("16"));
    sequencer.load();
    runTicks(sequencer, actions, 10);
}

QString retryPrompt()
{
    return TraceSequencer::promptText() + QLatin1Char('\n') + TraceSequencer::retryHint();
}

} // namespace

// No timer runs here: the tests call tick() by hand and compare the calls it makes, joined with ";
// ", so an expected line fixes their order as well as their content. Each test that runs a trace
// has its own sequencer and actions, so no state passes from one to another.
class TraceSequencerTest : public QObject
{
    Q_OBJECT

private slots:
    void listingRows_data();
    void listingRows();
    void rowTwoIsJoinedFromFivePieces();
    void wholeTrace_data();
    void wholeTrace();
    void replyGivesXAndY_data();
    void replyGivesXAndY();
    void cancelWaitsAtTheInputRow();
    void replyOfMinus987LeavesTheTimerStopped();
    void pauseWhileAskedLeavesTheTimerStopped();
    void pauseOrContinue_data();
    void pauseOrContinue();
    void pauseBeforeLoadDoesNothing();
    void tickAfterTheEndBeginsANewTrace();
};

// The text column holds the indent as well; leadingSpaces counts it separately, so that a
// miscounted space in the text is noticed.
void TraceSequencerTest::listingRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("leadingSpaces");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 heading") << 0 << 0 << "Private Sub Command1_Click()";
    QTest::newRow("1 declaration") << 1 << 2 << "  Dim x As Integer, y As Single";
    QTest::newRow("2 input") << 2 << 2 << "  x = InputBox( \"请输入x\")";
    QTest::newRow("3 show x") << 3 << 2 << "  Text1.Text = x";
    QTest::newRow("4 if") << 4 << 2 << "  If x < 0 Then";
    QTest::newRow("5 root of -x") << 5 << 4 << "    y = Sqr(-x)";
    QTest::newRow("6 else") << 6 << 2 << "  Else";
    QTest::newRow("7 root of x") << 7 << 4 << "    y = Sqr(x)";
    QTest::newRow("8 end if") << 8 << 2 << "  End If";
    QTest::newRow("9 show y") << 9 << 2 << "  Text2.Text = y";
    QTest::newRow("10 end") << 10 << 0 << "End Sub";
}

void TraceSequencerTest::listingRows()
{
    QFETCH(int, row);
    QFETCH(int, leadingSpaces);
    QFETCH(QString, text);
    const QStringList listing = TraceSequencer::listing();
    // Checked before the indexing below, which needs rows 0 to 10 to exist.
    QCOMPARE(listing.size(), 11);
    QCOMPARE(listing[row], text);
    // One character more than the indent: for row 5, with 4 spaces, this is "    y". It must equal
    // 4 spaces and its own last character, and that character must not be a space, so the indent
    // is neither shorter nor longer.
    const QString indent = listing[row].left(leadingSpaces + 1);
    QCOMPARE(indent, QString(leadingSpaces, QLatin1Char(' ')) + indent.back());
    QVERIFY(!indent.back().isSpace());
}

void TraceSequencerTest::rowTwoIsJoinedFromFivePieces()
{
    const QString row = TraceSequencer::listing()[2];
    // 16 characters up to the first quote, the quote, 4 of prompt, the second quote and the
    // bracket make 23.
    QCOMPARE(row.size(), 23);
    QCOMPARE(row.left(16), QStringLiteral("  x = InputBox( "));
    // 34 is the code of the double quote, at index 16 and again at 21, around the four characters
    // of the prompt.
    QCOMPARE(row[16], QChar(34));
    QCOMPARE(row.mid(17, 4), QStringLiteral("请输入x"));
    QCOMPARE(row[21], QChar(34));
    QCOMPARE(row.right(1), QStringLiteral(")"));
}

// Each entry of ticks is the whole log of one tick. tickComputingY is the first tick, counted from
// 1, after which y() has its new value; that comes before the tick that shows it.
void TraceSequencerTest::wholeTrace_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<int>("tickComputingY");
    QTest::addColumn<float>("y");
    const QString first = QStringLiteral("highlight 0");
    const QString second = QStringLiteral("unhighlight 0; highlight 1; x shows 0; y shows 0");
    // The timer is stopped before the question and started again only once a reply is accepted.
    const QString third =
        QStringLiteral("unhighlight 1; highlight 2; not ticking; ask for x; ticking");
    // The last row stops the timer for good, and is lit during the first dell() call and unlit
    // before the second.
    const QString last = QStringLiteral(
        "unhighlight 9; highlight 10; not ticking; dell(50); unhighlight 10; dell(30)");
    // Every tick after the first unhighlights the row numbered one below the row it lights, not
    // the row lit before: going from row 4 to row 6 unhighlights row 5. y is 4 from tick 5 on,
    // which lights the If row, and shows at tick 9.
    QTest::newRow("x of 0 or more: If, then Else")
        << "16"
        << QStringList{first,
                       second,
                       third,
                       "unhighlight 2; highlight 3; x shows 16",
                       "unhighlight 3; highlight 4",
                       "unhighlight 5; highlight 6",
                       "unhighlight 6; highlight 7",
                       "unhighlight 7; highlight 8",
                       "unhighlight 8; highlight 9; y shows 4",
                       last}
        << 5 << 4.0f;
    // Here row 7 is the one passed over, so the tick that lights row 8 unhighlights 7. y is 3 from
    // tick 7, which lights row 6, and shows at tick 9.
    QTest::newRow("x below 0: first assignment, Else, End If")
        << "-9"
        << QStringList{first,
                       second,
                       third,
                       "unhighlight 2; highlight 3; x shows -9",
                       "unhighlight 3; highlight 4",
                       "unhighlight 4; highlight 5",
                       "unhighlight 5; highlight 6",
                       "unhighlight 7; highlight 8",
                       "unhighlight 8; highlight 9; y shows 3",
                       last}
        << 7 << 3.0f;
}

void TraceSequencerTest::wholeTrace()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ticks);
    QFETCH(int, tickComputingY);
    QFETCH(float, y);
    TraceSequencer sequencer;
    RecordingActions actions;
    actions.prompt.answer(reply);
    sequencer.load();
    for (int i = 0; i < ticks.size(); ++i) {
        const int tickNo = i + 1;
        QCOMPARE(tick(sequencer, actions), ticks[i]);
        // Looked at after every tick, so a y computed too early fails as surely as one computed
        // too late.
        QCOMPARE(sequencer.y(), tickNo < tickComputingY ? 0.0f : y);
    }
    // One past the last row, 10: the mark of a finished trace.
    QCOMPARE(sequencer.lineNo(), 11);
    // The list has a single entry, so a valid reply must not lead to a second question.
    QCOMPARE(actions.prompt.promptsAsked(), QStringList{TraceSequencer::promptText()});
    QCOMPARE(actions.prompt.titlesAsked(), QStringList{"Quintar"});
}

// The accepted range is that of a 16-bit integer, -32768 to 32767, after rounding. retries is the
// number of refused replies, all of them given before the good one.
void TraceSequencerTest::replyGivesXAndY_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("root");
    QTest::addColumn<int>("retries");
    QTest::newRow("16") << QStringList{"16"} << 16 << 4.0 << 0;
    QTest::newRow("2, root stored as single") << QStringList{"2"} << 2 << std::sqrt(2.0) << 0;
    QTest::newRow("0") << QStringList{"0"} << 0 << 0.0 << 0;
    QTest::newRow("-987") << QStringList{"-987"} << -987 << std::sqrt(987.0) << 0;
    // A half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; rounding halves up
    // would give 3 here.
    QTest::newRow("2.5 rounds to even 2") << QStringList{"2.5"} << 2 << std::sqrt(2.0) << 0;
    QTest::newRow("3.5 rounds to even 4") << QStringList{"3.5"} << 4 << 2.0 << 0;
    QTest::newRow("spaces around") << QStringList{" 9 "} << 9 << 3.0 << 0;
    QTest::newRow("32767") << QStringList{"32767"} << 32767 << std::sqrt(32767.0) << 0;
    // 32768 doesn't fit in 16 bits, so negating x within its own range would overflow; the root
    // must come from a wider type.
    QTest::newRow("-32768 has the root of 32768")
        << QStringList{"-32768"} << -32768 << std::sqrt(32768.0) << 0;
    QTest::newRow("empty, asked again") << QStringList{"", "16"} << 16 << 4.0 << 1;
    QTest::newRow("letters, asked again") << QStringList{"abc", "-9"} << -9 << 3.0 << 1;
    // 32767.5 lies between 32767 and 32768 and rounds to the even 32768, which is out of range.
    // With 40000 and -32769 that makes three refusals before the 1.
    QTest::newRow("out of range, asked again")
        << QStringList{"40000", "-32769", "32767.5", "1"} << 1 << 1.0 << 3;
}

void TraceSequencerTest::replyGivesXAndY()
{
    QFETCH(QStringList, replies);
    QFETCH(int, x);
    QFETCH(double, root);
    QFETCH(int, retries);
    TraceSequencer sequencer;
    RecordingActions actions;
    for (const QString &reply : replies)
        actions.prompt.answer(reply);
    sequencer.load();
    // The third tick asks, and goes on asking within the same tick until a reply is accepted.
    runTicks(sequencer, actions, 3);
    QCOMPARE(sequencer.x(), x);
    // The first question is plain; only the repeated ones carry the hint.
    QStringList prompts{TraceSequencer::promptText()};
    for (int i = 0; i < retries; ++i)
        prompts << retryPrompt();
    QCOMPARE(actions.prompt.promptsAsked(), prompts);
    // The other 7 of the 10 ticks. They are sent by hand, so the reply of -987, which leaves the
    // timer stopped, gets to the end too.
    runTicks(sequencer, actions, 7);
    // y is kept in single precision, so the expected root is narrowed before comparing: the double
    // root of 2 has digits that a float can't hold.
    QCOMPARE(sequencer.y(), static_cast<float>(root));
}

void TraceSequencerTest::cancelWaitsAtTheInputRow()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    // A finished trace leaves x at 16, which shows below that Cancel keeps the old value.
    runOneTrace(sequencer, actions);
    sequencer.start(actions);

    // A second trace: a wrong reply, then Cancel.
    actions.prompt.answer(QStringLiteral("abc"));
    actions.prompt.cancel();
    runTicks(sequencer, actions, 2);
    // Two questions, one for "abc" and one for the Cancel, and no "ticking" at the end: the timer
    // stays stopped.
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unhighlight 1; highlight 2; not ticking; ask for x; ask for x"));
    QCOMPARE(sequencer.x(), 16);
    // Still 2, not 3: the input row is yet to be done, and the next tick will light it again.
    QCOMPARE(sequencer.lineNo(), 2);

    // Start again: the input row once more, and a reply this time.
    actions.prompt.answer(QStringLiteral("-9"));
    // After a Cancel, start() takes up the trace at the input row; after the finished trace above
    // it began at row 0.
    sequencer.start(actions);
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unhighlight 1; highlight 2; not ticking; ask for x; ticking"));
    QCOMPARE(sequencer.x(), -9);
    QCOMPARE(tick(sequencer, actions), QStringLiteral("unhighlight 2; highlight 3; x shows -9"));
}

void TraceSequencerTest::replyOfMinus987LeavesTheTimerStopped()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    actions.prompt.answer(QStringLiteral("-987"));
    sequencer.load();
    runTicks(sequencer, actions, 2);
    // No "ticking" after the question, as with Cancel, but the reply counts: x is set and the line
    // moves on to 3.
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unhighlight 1; highlight 2; not ticking; ask for x"));
    QCOMPARE(sequencer.x(), -987);
    QCOMPARE(sequencer.lineNo(), 3);
}

void TraceSequencerTest::pauseWhileAskedLeavesTheTimerStopped()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    actions.prompt.answer(QStringLiteral("5"));
    // The pause comes while the question is open, so its two entries follow "ask for x". The reply
    // of 5 is still taken, but must not start the timer again, or the trace would run on while
    // paused.
    actions.prompt.whileOpen([&] { sequencer.pauseOrContinue(actions); });
    sequencer.load();
    runTicks(sequencer, actions, 2);
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unhighlight 1; highlight 2; not ticking; ask for x; paused; "
                            "not ticking"));
    QCOMPARE(sequencer.x(), 5);
    QCOMPARE(sequencer.lineNo(), 3);
}

// A run state of 1 is running and 2 is paused; odd presses pause and even ones continue.
void TraceSequencerTest::pauseOrContinue_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("lastPress");
    QTest::addColumn<int>("runState");
    QTest::newRow("pause") << 1 << "paused; not ticking" << 2;
    QTest::newRow("continue") << 2 << "running; ticking" << 1;
    QTest::newRow("pause again") << 3 << "paused; not ticking" << 2;
}

void TraceSequencerTest::pauseOrContinue()
{
    QFETCH(int, presses);
    QFETCH(QString, lastPress);
    QFETCH(int, runState);
    TraceSequencer sequencer;
    RecordingActions actions;
    // Needed before the first press, since a sequencer that isn't loaded ignores it.
    sequencer.load();
    for (int i = 0; i < presses; ++i) {
        // Cleared before each press, so only the calls of the last one are compared.
        actions.log.clear();
        sequencer.pauseOrContinue(actions);
    }
    QCOMPARE(actions.log.join(QStringLiteral("; ")), lastPress);
    QCOMPARE(sequencer.runState(), runState);
    // Pausing and continuing leave the place in the trace alone.
    QCOMPARE(sequencer.lineNo(), 0);
}

// Before Load the run state is neither running nor paused.
void TraceSequencerTest::pauseBeforeLoadDoesNothing()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    sequencer.pauseOrContinue(actions);
    QCOMPARE(actions.log, QStringList());
    QCOMPARE(sequencer.runState(), 0);
}

void TraceSequencerTest::tickAfterTheEndBeginsANewTrace()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    runOneTrace(sequencer, actions);
    QCOMPARE(tick(sequencer, actions), QStringLiteral("highlight 0"));
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unhighlight 0; highlight 1; x shows 0; y shows 0"));
    QCOMPARE(sequencer.lineNo(), 2);
}

DEMO_TEST_MAIN(TraceSequencerTest)
#include "tst_tracesequencer.moc"
