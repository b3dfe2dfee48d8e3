// SPDX-License-Identifier: MIT
// What a window has a screen reader say: the texts of one handler said together, once the event
// loop runs; each one said, the same again too; as a notification that shows nothing and leaves
// the focus where it is; and nothing at all, not even the notification, without a reader.
#include "announcer.h"
#include "commandbutton.h"
#include "demotest.h"
#include "formtesting.h"
#include "listeningreader.h"
#include "sampleform.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>

using namespace forms;

// Shows a SampleForm, puts a listening reader in place, announces texts and compares what the
// reader recorded. announce() only queues a text, so the tests call processEvents() before they
// expect speech, and where they call it decides whether texts are joined or said one by one. The
// Announcer is looked up as a child of the form, and only after announcing, since it isn't there
// until a text has been announced to a reader. Each test has its own form and reader, so no
// recorded text carries over.
class AnnouncerTest : public QObject
{
    Q_OBJECT

private slots:
    void textsOfOneHandlerAreSaidAsOneOnceTheEventLoopRuns_data();
    void textsOfOneHandlerAreSaidAsOneOnceTheEventLoopRuns();
    void eachTextIsSaidTheSameAgainToo();
    void textIsANotificationNamedByIt();
    void announcingShowsNothingAndLeavesTheFocus();
    void withoutAReaderNothingIsMade();
    void textAnnouncedWhileTheReaderIsGoneIsNotSaid();
};

void AnnouncerTest::textsOfOneHandlerAreSaidAsOneOnceTheEventLoopRuns_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("said");
    QTest::newRow("one text") << QStringList{"开始"} << "开始";
    QTest::newRow("a row and two values")
        << QStringList{"Dim x As Integer, y As Single", "X= 0", "Y= 0"}
        << "Dim x As Integer, y As Single X= 0 Y= 0";
    // The empty text must not leave a second space: the three texts become "继续 暂停", with a single
    // space between the two that are left.
    QTest::newRow("an empty text adds nothing") << QStringList{"继续", "", "暂停"} << "继续 暂停";
}

void AnnouncerTest::textsOfOneHandlerAreSaidAsOneOnceTheEventLoopRuns()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, said);
    SampleForm form;
    QVERIFY(showAndWait(form));
    LISTEN_AS_A_SCREEN_READER(reader);
    for (const QString &text : texts)
        form.announce(text);
    // Nothing may be said inside the handler itself. Without this check, a form that spoke each
    // text at once would only fail on the joined text below.
    QCOMPARE(reader.said(), QStringList());

    QCoreApplication::processEvents();
    QCOMPARE(reader.said(), QStringList{said});
}

void AnnouncerTest::eachTextIsSaidTheSameAgainToo()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    LISTEN_AS_A_SCREEN_READER(reader);
    const QStringList texts = {"1230", "1230", "Left 715"};
    for (const QString &text : texts) {
        form.announce(text);
        // Running the loop after each text keeps them apart. With one run after the loop, the
        // three would be said as the single text "1230 1230 Left 715".
        QCoreApplication::processEvents();
    }
    QCOMPARE(reader.said(), texts);
}

void AnnouncerTest::textIsANotificationNamedByIt()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    LISTEN_AS_A_SCREEN_READER(reader);
    form.announce(QStringLiteral("结束"));
    QCoreApplication::processEvents();
    auto *announcer = form.findChild<Announcer *>();
    QVERIFY(announcer);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(element);
    QCOMPARE(element->role(), QAccessible::Notification);
    QCOMPARE(element->text(QAccessible::Name), QStringLiteral("结束"));
    QVERIFY(!element->state().focusable);
}

void AnnouncerTest::announcingShowsNothingAndLeavesTheFocus()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QVERIFY(focusOn(form, *form.button));
    // Grabbed with the focus already on the button, so that the focus drawing is in both images
    // and only the announcement could make them differ.
    const QImage before = form.grab().toImage();
    LISTEN_AS_A_SCREEN_READER(reader);
    form.announce(QStringLiteral("开始"));
    QCoreApplication::processEvents();

    QCOMPARE(reader.said(), QStringList{"开始"});
    auto *announcer = form.findChild<Announcer *>();
    QVERIFY(announcer);
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(form.grab().toImage(), before);
    QVERIFY(form.button->hasFocus());
    // The reader starts to listen after the button got the focus, so an empty list means that
    // announcing itself reported no move of the focus.
    QCOMPARE(reader.focused(), QStringList());
}

void AnnouncerTest::withoutAReaderNothingIsMade()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    // Makes sure no reader is active, as otherwise the missing Announcer below would prove
    // nothing.
    QVERIFY(!QAccessible::isActive());
    form.announce(QStringLiteral("开始"));
    QCoreApplication::processEvents();
    QCOMPARE(form.findChild<Announcer *>(), nullptr);
}

void AnnouncerTest::textAnnouncedWhileTheReaderIsGoneIsNotSaid()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    {
        // This reader lasts only to the end of the block. The Announcer made for it stays with the
        // form, which is the state the second text meets.
        LISTEN_AS_A_SCREEN_READER(reader);
        form.announce(QStringLiteral("开始"));
        QCoreApplication::processEvents();
    }
    form.announce(QStringLiteral("结束"));
    auto *announcer = form.findChild<Announcer *>();
    QVERIFY(announcer);
    // Checked before the loop runs: the text is dropped when it is announced, not held back for a
    // later reader.
    QCOMPARE(announcer->pendingText(), QString());
    QCoreApplication::processEvents();
    // The name is still that of the last text said, so the dropped one never reached the element.
    QCOMPARE(announcer->accessibleName(), QStringLiteral("开始"));
}

DEMO_TEST_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
