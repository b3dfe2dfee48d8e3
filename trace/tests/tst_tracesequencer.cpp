// The trace demo's logic without a window: the listing, the steps of each tick in order, how a
// reply becomes x and y, Cancel, the -987 stop, Pause and Continue, and a trace run again.
#include "conversions.h"
#include "demotest.h"
#include "scriptedprompt.h"
#include "traceactions.h"
#include "tracesequencer.h"

#include <cmath>

namespace {

// Writes down what the sequencer does to the window, one entry per call.
class RecordingActions : public TraceActions
{
public:
    forms::ScriptedPrompt prompt;
    QStringList log;

    void setList1Selected(int row, bool selected) override
    {
        log << QStringLiteral("%1 %2").arg(selected ? "select" : "unselect").arg(row);
    }
    void setText1(const QString &text) override { log << QStringLiteral("Text1 ") + text; }
    void setText2(const QString &text) override { log << QStringLiteral("Text2 ") + text; }
    void setCommand3Caption(const QString &caption) override
    {
        log << QStringLiteral("Command3 ") + caption;
    }
    void setTimer2Interval(int milliseconds) override
    {
        log << QStringLiteral("Interval %1").arg(milliseconds);
    }
    forms::PromptReply inputBox(const QString &promptText) override
    {
        log << QStringLiteral("prompt");
        return prompt.ask(nullptr, promptText, QStringLiteral("Quintar"));
    }
    void dell(int k) override { log << QStringLiteral("dell %1").arg(k); }
};

// One tick, and what it did as one line.
QString tick(TraceSequencer &sequencer, RecordingActions &actions)
{
    actions.log.clear();
    sequencer.tick(actions);
    return actions.log.join(QStringLiteral("; "));
}

void runTicks(TraceSequencer &sequencer, RecordingActions &actions, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        sequencer.tick(actions);
}

// Loads and runs all ten ticks of a trace with x = 16.
void runOneTrace(TraceSequencer &sequencer, RecordingActions &actions)
{
    actions.prompt.answer(QStringLiteral("16"));
    sequencer.load();
    runTicks(sequencer, actions, 10);
}

QString retryPrompt()
{
    return TraceSequencer::promptText() + QLatin1Char('\n') + TraceSequencer::retryHint();
}

} // namespace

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
    void timerStaysStoppedAfterTheReply_data();
    void timerStaysStoppedAfterTheReply();
    void pauseOrContinue_data();
    void pauseOrContinue();
    void tickAfterTheEndBeginsANewTrace();
};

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
    QCOMPARE(listing.size(), 11);
    QCOMPARE(listing[row], text);
    const QString indent = listing[row].left(leadingSpaces + 1);
    QCOMPARE(indent, QString(leadingSpaces, QLatin1Char(' ')) + indent.back());
    QVERIFY(!indent.back().isSpace());
}

void TraceSequencerTest::rowTwoIsJoinedFromFivePieces()
{
    const QString row = TraceSequencer::listing()[2];
    QCOMPARE(row.size(), 23);
    QCOMPARE(row.left(16), QStringLiteral("  x = InputBox( "));
    QCOMPARE(row[16], QChar(34));
    QCOMPARE(row.mid(17, 4), QStringLiteral("请输入x"));
    QCOMPARE(row[21], QChar(34));
    QCOMPARE(row.right(1), QStringLiteral(")"));
}

void TraceSequencerTest::wholeTrace_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<int>("tickComputingY");
    QTest::addColumn<float>("y");
    const QString first = QStringLiteral("select 0");
    const QString second = QStringLiteral("unselect 0; select 1; Text1 0; Text2 0");
    const QString third = QStringLiteral("unselect 1; select 2; Interval 0; prompt; Interval 1000");
    const QString last =
        QStringLiteral("unselect 9; select 10; Interval 0; dell 50; unselect 10; dell 30");
    QTest::newRow("x of 0 or more: If, then Else") << "16"
                                                   << QStringList{first,
                                                                  second,
                                                                  third,
                                                                  "unselect 2; select 3; Text1 16",
                                                                  "unselect 3; select 4",
                                                                  "unselect 5; select 6",
                                                                  "unselect 6; select 7",
                                                                  "unselect 7; select 8",
                                                                  "unselect 8; select 9; Text2 4",
                                                                  last}
                                                   << 5 << 4.0f;
    QTest::newRow("x below 0: first assignment, Else, End If")
        << "-9"
        << QStringList{first,
                       second,
                       third,
                       "unselect 2; select 3; Text1 -9",
                       "unselect 3; select 4",
                       "unselect 4; select 5",
                       "unselect 5; select 6",
                       "unselect 7; select 8",
                       "unselect 8; select 9; Text2 3",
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
        QCOMPARE(sequencer.y(), tickNo < tickComputingY ? 0.0f : y);
    }
    QCOMPARE(sequencer.lineNo(), 11);
    QCOMPARE(actions.prompt.promptsAsked(), QStringList{TraceSequencer::promptText()});
    QCOMPARE(actions.prompt.titlesAsked(), QStringList{"Quintar"});
}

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
    QTest::newRow("2.5 rounds to even 2") << QStringList{"2.5"} << 2 << std::sqrt(2.0) << 0;
    QTest::newRow("3.5 rounds to even 4") << QStringList{"3.5"} << 4 << 2.0 << 0;
    QTest::newRow("spaces around") << QStringList{" 9 "} << 9 << 3.0 << 0;
    QTest::newRow("32767") << QStringList{"32767"} << 32767 << std::sqrt(32767.0) << 0;
    QTest::newRow("-32768 has the root of 32768")
        << QStringList{"-32768"} << -32768 << std::sqrt(32768.0) << 0;
    QTest::newRow("empty, asked again") << QStringList{"", "16"} << 16 << 4.0 << 1;
    QTest::newRow("letters, asked again") << QStringList{"abc", "-9"} << -9 << 3.0 << 1;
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
    runTicks(sequencer, actions, 3);
    QCOMPARE(sequencer.x(), x);
    QStringList prompts{TraceSequencer::promptText()};
    for (int i = 0; i < retries; ++i)
        prompts << retryPrompt();
    QCOMPARE(actions.prompt.promptsAsked(), prompts);
    runTicks(sequencer, actions, 7);
    QCOMPARE(sequencer.y(), static_cast<float>(root));
}

void TraceSequencerTest::cancelWaitsAtTheInputRow()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    runOneTrace(sequencer, actions);
    sequencer.start(actions);

    // A second trace: a wrong reply, then Cancel.
    actions.prompt.answer(QStringLiteral("abc"));
    actions.prompt.cancel();
    runTicks(sequencer, actions, 2);
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unselect 1; select 2; Interval 0; prompt; prompt"));
    QCOMPARE(sequencer.x(), 16);
    QCOMPARE(sequencer.lineNo(), 2);

    // Start again: the input row once more, and a reply this time.
    actions.prompt.answer(QStringLiteral("-9"));
    sequencer.start(actions);
    QCOMPARE(tick(sequencer, actions),
             QStringLiteral("unselect 1; select 2; Interval 0; prompt; Interval 1000"));
    QCOMPARE(sequencer.x(), -9);
    QCOMPARE(tick(sequencer, actions), QStringLiteral("unselect 2; select 3; Text1 -9"));
}

void TraceSequencerTest::timerStaysStoppedAfterTheReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("pauseWhileAsked");
    QTest::addColumn<QString>("thirdTick");
    QTest::newRow("-987 stops") << "-987" << false << "unselect 1; select 2; Interval 0; prompt";
    QTest::newRow("paused while asked")
        << "5" << true << "unselect 1; select 2; Interval 0; prompt; Command3 继续; Interval 0";
}

void TraceSequencerTest::timerStaysStoppedAfterTheReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, pauseWhileAsked);
    QFETCH(QString, thirdTick);
    TraceSequencer sequencer;
    RecordingActions actions;
    actions.prompt.answer(reply);
    if (pauseWhileAsked)
        actions.prompt.whileOpen([&] { sequencer.pauseOrContinue(actions); });
    sequencer.load();
    runTicks(sequencer, actions, 2);
    QCOMPARE(tick(sequencer, actions), thirdTick);
    QCOMPARE(sequencer.x(), forms::textToInteger(reply).value());
    QCOMPARE(sequencer.lineNo(), 3);
}

void TraceSequencerTest::pauseOrContinue_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("lastPress");
    QTest::addColumn<int>("runState");
    QTest::newRow("pause") << true << 1 << "Command3 继续; Interval 0" << 2;
    QTest::newRow("continue") << true << 2 << "Command3 暂停; Interval 1000" << 1;
    QTest::newRow("pause again") << true << 3 << "Command3 继续; Interval 0" << 2;
    QTest::newRow("before Load, nothing") << false << 1 << "" << 0;
}

void TraceSequencerTest::pauseOrContinue()
{
    QFETCH(bool, loaded);
    QFETCH(int, presses);
    QFETCH(QString, lastPress);
    QFETCH(int, runState);
    TraceSequencer sequencer;
    RecordingActions actions;
    if (loaded)
        sequencer.load();
    for (int i = 0; i < presses; ++i) {
        actions.log.clear();
        sequencer.pauseOrContinue(actions);
    }
    QCOMPARE(actions.log.join(QStringLiteral("; ")), lastPress);
    QCOMPARE(sequencer.runState(), runState);
    QCOMPARE(sequencer.lineNo(), 0);
}

void TraceSequencerTest::tickAfterTheEndBeginsANewTrace()
{
    TraceSequencer sequencer;
    RecordingActions actions;
    runOneTrace(sequencer, actions);
    QCOMPARE(tick(sequencer, actions), QStringLiteral("select 0"));
    QCOMPARE(tick(sequencer, actions), QStringLiteral("unselect 0; select 1; Text1 0; Text2 0"));
    QCOMPARE(sequencer.lineNo(), 2);
}

DEMO_TEST_MAIN(TraceSequencerTest)
#include "tst_tracesequencer.moc"
