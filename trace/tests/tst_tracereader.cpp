// SPDX-License-Identifier: MIT
// What a screen reader hears from Quintar: each row as it lights, the first too, with the values
// of x and y as they show; the new caption of the pause button; and the focus where the keyboard
// focus is, never on a row of the listing while the focus is elsewhere; while the listing has the
// focus, it reads its new current row itself, and that row is not said twice.
#include "commandbutton.h"
#include "demotest.h"
#include "dialoganswerer.h"
#include "dialogprompt.h"
#include "formtesting.h"
#include "listbox.h"
#include "listeningreader.h"
#include "scriptedprompt.h"
#include "timer.h"
#include "tracesequencer.h"
#include "tracewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include <memory>

namespace {

// What the reader is told at each tick of a trace with x of 0 or more, and with x below 0.
QStringList positiveTrace(const QString &x, const QString &y)
{
    return {"Private Sub Command1_Click()",
            "Dim x As Integer, y As Single X= 0 Y= 0",
            "x = InputBox( \"请输入x\")",
            "Text1.Text = x X= " + x,
            "If x < 0 Then",
            "Else",
            "y = Sqr(x)",
            "End If",
            "Text2.Text = y Y= " + y,
            "End Sub"};
}

QStringList negativeTrace(const QString &x, const QString &y)
{
    return {"Private Sub Command1_Click()",
            "Dim x As Integer, y As Single X= 0 Y= 0",
            "x = InputBox( \"请输入x\")",
            "Text1.Text = x X= " + x,
            "If x < 0 Then",
            "y = Sqr(-x)",
            "Else",
            "End If",
            "Text2.Text = y Y= " + y,
            "End Sub"};
}

// Where a pause and a continue come in the trace.
constexpr int PauseAfterTick = 5;

} // namespace

class TraceReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeTraceSaysEachRowAndValue_data();
    void wholeTraceSaysEachRowAndValue();
    void answerInTheRealDialogFocusesNoRow();
    void listingWithTheFocusReadsItsRowsItself();
    void windowIsAWindowNamedByItsTitle();

private:
    // One tick of Timer2, then the event loop's turn, as between two ticks of the real timer.
    void tick()
    {
        emit Timer2->timeout();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TraceWindow> window_;
    forms::ScriptedPrompt *prompt_ = nullptr;
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command3 = nullptr;
    forms::ListBox *List1 = nullptr;
    forms::Timer *Timer2 = nullptr;
};

void TraceReaderTest::init()
{
    window_ = std::make_unique<TraceWindow>();
    prompt_ = new forms::ScriptedPrompt;
    window_->setPrompt(std::unique_ptr<forms::Prompt>(prompt_));
    window_->pacedDelay().setPaced(false);
    FIND_CONTROL(Command1, *window_, "Command1");
    FIND_CONTROL(Command3, *window_, "Command3");
    FIND_CONTROL(List1, *window_, "List1");
    FIND_CONTROL(Timer2, *window_, "Timer2");
    QVERIFY(forms::showAndWait(*window_));
}

void TraceReaderTest::cleanup()
{
    window_.reset();
}

void TraceReaderTest::wholeTraceSaysEachRowAndValue_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("saidAtEachTick");
    QTest::newRow("x of 4: the Else branch, y 2") << "4" << positiveTrace("4", "2");
    QTest::newRow("x of -9: the Then branch, y 3") << "-9" << negativeTrace("-9", "3");
    QTest::newRow("x of 2: y 1.414214") << "2" << positiveTrace("2", "1.414214");
}

// The presenter keys press "开始" and "暂停" while the keyboard focus stays on "开始", where a
// person would have left it: nothing in the trace moves the reader's idea of the focus.
void TraceReaderTest::wholeTraceSaysEachRowAndValue()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, saidAtEachTick);
    prompt_->answer(reply);
    QVERIFY(forms::focusOn(*window_, *Command1));
    LISTEN_AS_A_SCREEN_READER(reader);

    QVERIFY(forms::pressKey(*window_, Qt::Key_PageDown));
    QStringList said;
    for (int tick = 1; tick <= 10; ++tick) {
        reader.clear();
        this->tick();
        said << reader.said().join(QStringLiteral(" | "));
        if (tick == PauseAfterTick) {
            reader.clear();
            QVERIFY(forms::pressKey(*window_, Qt::Key_PageUp));
            QCoreApplication::processEvents();
            QVERIFY(forms::pressKey(*window_, Qt::Key_PageUp));
            QCoreApplication::processEvents();
            QCOMPARE(reader.said(), QStringList({"继续", "暂停"}));
        }
    }

    QCOMPARE(said, saidAtEachTick);
    QCOMPARE(window_->sequencer().lineNo(), 11);
    QVERIFY(Command1->hasFocus());
    QCOMPARE(reader.focused(), QStringList());
}

// Where a window manager lets the real dialog take the focus, it has it for its entry field; no
// row of the listing ever has it.
void TraceReaderTest::answerInTheRealDialogFocusesNoRow()
{
    window_->setPrompt(std::make_unique<forms::DialogPrompt>());
    QVERIFY(forms::focusOn(*window_, *Command1));
    LISTEN_AS_A_SCREEN_READER(reader);
    tick();
    tick();
    {
        const forms::DialogAnswerer answerer({[](QDialog &dialog) {
            QLineEdit *entry = nullptr;
            FIND_CONTROL(entry, dialog, QString());
            QTest::keyClicks(entry, QStringLiteral("4"));
            dialog.accept();
        }});
        tick();
        QCOMPARE(answerer.answered(), 1);
    }
    for (int tick = 4; tick <= 10; ++tick)
        this->tick();

    QCOMPARE(reader.said(), positiveTrace("4", "2"));
    const QStringList rows = TraceSequencer::listing();
    for (const QString &focused : reader.focused())
        QVERIFY2(!rows.contains(focused), qPrintable("the focus named the row " + focused));
}

void TraceReaderTest::listingWithTheFocusReadsItsRowsItself()
{
    prompt_->answer(QStringLiteral("4"));
    QVERIFY(forms::focusOn(*window_, *List1));
    LISTEN_AS_A_SCREEN_READER(reader);
    for (int tick = 1; tick <= 4; ++tick)
        this->tick();

    // Its first row was current from the moment it took the focus, so that one is said.
    const QStringList rows = TraceSequencer::listing();
    QCOMPARE(reader.focused(), rows.mid(1, 3));
    QCOMPARE(reader.said(), QStringList({"Private Sub Command1_Click()", "X= 0 Y= 0", "X= 4"}));
}

void TraceReaderTest::windowIsAWindowNamedByItsTitle()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quintar"));
    window_->setPace(0.25);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quintar — 慢放 25%"));
}

DEMO_TEST_MAIN(TraceReaderTest)
#include "tst_tracereader.moc"
