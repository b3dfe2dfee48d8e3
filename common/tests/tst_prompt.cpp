// SPDX-License-Identifier: MIT
// The modal prompt as a person meets it: the real dialog shows the prompt text and title, gives
// back what was typed or nothing on Cancel, keeps the window from input while it is open, and
// grows with its window; and the scripted prompt of the tests, which fails a test that leaves a
// reply unasked.
#include "commandbutton.h"
#include "demotest.h"
#include "dialoganswerer.h"
#include "form.h"
#include "formtesting.h"
#include "sampleform.h"
#include "scriptedprompt.h"

#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalSpy>

using namespace forms;

namespace {

// Opens the real input dialog from a shown window and checks what comes back, what the window
// hears meanwhile and how large the dialog's font is. inputBox returns only once the dialog is
// closed, so a DialogAnswerer is set up beforehand with one handler for each dialog expected. The
// handler acts on the open dialog and closes it, and the test then compares the results. The last
// test needs no window: it puts its questions straight to a ScriptedPrompt.
const QString PromptText = QStringLiteral("请输入x");
const QString Title = QStringLiteral("Quintar");

} // namespace

class PromptTest : public QObject
{
    Q_OBJECT

private slots:
    void okReturnsTheTypedText_data();
    void okReturnsTheTypedText();
    void cancelReturnsNothing();
    void windowGetsNoInputWhilePromptIsOpen();
    void promptGrowsWithItsWindow();
    void scriptedReplyNeverAskedForFailsTheTest();
};

void PromptTest::okReturnsTheTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("16") << "16";
    // OK with nothing typed is still an accepted reply; only the accepted flag tells it from
    // Cancel, since the text is empty in both.
    QTest::newRow("nothing typed") << "";
}

void PromptTest::okReturnsTheTypedText()
{
    QFETCH(QString, typed);
    SampleForm form;
    QVERIFY(showAndWait(form));
    QString shownPrompt;
    QString shownTitle;
    const DialogAnswerer answerer({[&](QDialog &dialog) {
        auto *input = qobject_cast<QInputDialog *>(&dialog);
        // A failed QVERIFY leaves only this lambda, so the label and the title are copied out and
        // compared after the call.
        QVERIFY(input);
        shownPrompt = input->labelText();
        shownTitle = input->windowTitle();
        QLineEdit *entry = nullptr;
        FIND_CONTROL(entry, *input, QString());
        QTest::keyClicks(entry, typed);
        input->accept();
    }});
    const PromptReply reply = form.inputBox(PromptText, Title);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(shownPrompt, PromptText);
    QCOMPARE(shownTitle, Title);
    QVERIFY(reply.accepted);
    QCOMPARE(reply.text, typed);
}

void PromptTest::cancelReturnsNothing()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    const DialogAnswerer answerer({[&](QDialog &dialog) {
        QLineEdit *entry = nullptr;
        FIND_CONTROL(entry, dialog, QString());
        // Something is typed before cancelling, to show that it is dropped and not handed back.
        QTest::keyClicks(entry, QStringLiteral("16"));
        dialog.reject();
    }});
    const PromptReply reply = form.inputBox(PromptText, Title);
    QCOMPARE(answerer.answered(), 1);
    QVERIFY(!reply.accepted);
    QCOMPARE(reply.text, QString());
}

void PromptTest::windowGetsNoInputWhilePromptIsOpen()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QSignalSpy buttonClicks(form.button, &CommandButton::clicked);
    QSignalSpy windowClicks(&form, &Form::clicked);
    const QPointF onTheButton = SampleForm::ButtonTwips.center();
    const QPointF onTheWindow(300, 2400);
    const DialogAnswerer answerer({[&](QDialog &dialog) {
        // These clicks go to the window behind the dialog while the dialog is still open.
        clickAt(form, onTheButton);
        clickAt(form, onTheWindow);
        dialog.accept();
    }});
    form.inputBox(PromptText, Title);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(buttonClicks.count(), 0);
    QCOMPARE(windowClicks.count(), 0);

    // The same two clicks now count once each. This proves that the positions are right and that
    // the zeros above came from the open dialog.
    clickAt(form, onTheButton);
    clickAt(form, onTheWindow);
    QCOMPARE(buttonClicks.count(), 1);
    QCOMPARE(windowClicks.count(), 1);
}

void PromptTest::promptGrowsWithItsWindow()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QList<int> fontPixels;
    const auto measureAndAccept = [&](QDialog &dialog) {
        // QFontInfo gives the size of the font really in use, which may differ from the one asked
        // for.
        fontPixels << QFontInfo(dialog.font()).pixelSize();
        dialog.accept();
    };
    const DialogAnswerer answerer({measureAndAccept, measureAndAccept});
    form.inputBox(PromptText, Title);
    // Set between the two prompts, so the second one has to take up the zoom in force when it
    // opens.
    form.setZoom(2.0);
    form.inputBox(PromptText, Title);
    QCOMPARE(fontPixels.size(), 2);
    // One pixel of slack allows for rounding: after 12, anything from 23 to 25 passes.
    QVERIFY2(qAbs(fontPixels[1] - 2 * fontPixels[0]) <= 1,
             qPrintable(QStringLiteral("%1 then %2").arg(fontPixels[0]).arg(fontPixels[1])));
}

// A test that scripts a reply its window never asks for has gone wrong somewhere.
void PromptTest::scriptedReplyNeverAskedForFailsTheTest()
{
    // Held by pointer so that the test can choose the moment of destruction, which is when a
    // leftover reply is reported.
    auto prompt = std::make_unique<ScriptedPrompt>();
    prompt->answer(QStringLiteral("16"));
    prompt->answer(QStringLiteral("-9"));
    QCOMPARE(prompt->ask(nullptr, PromptText, Title).text, QStringLiteral("16"));
    // This applies to the next check made, so it has to stand after the comparison above and right
    // before the reset. Continue lets the test run on after the expected failure.
    QEXPECT_FAIL("", "the reply -9 is left over", Continue);
    prompt.reset();
}

DEMO_TEST_MAIN(PromptTest)
#include "tst_prompt.moc"
