// SPDX-License-Identifier: MIT
// The forms layer to a screen reader: a picture box is an image named by its picture, a window a
// window named by its title, and the keypad's Page keys are the reader's while one listens; and
// the look at a window's accessible tree that the demos' tests share, which names every element
// that shows without a name.
#include "accessibilitytesting.h"
#include "commandbutton.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "listbox.h"
#include "listeningreader.h"
#include "picturebox.h"
#include "sampleform.h"
#include "slowmotionform.h"
#include "textbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

using namespace forms;

namespace {

// Draws nothing, and says what it is.
class NamedPicture : public Picture
{
public:
    QSize naturalSize() const override { return {300, 300}; }
    void paint(QPainter &) const override {}
    QString accessibleName() const override { return QStringLiteral("方块"); }
};

// The key presses the application's event filters see, where Qt's bridge to a screen reader
// takes the keys it passes on to the reader.
class KeyPressesSeen : public QObject
{
public:
    KeyPressesSeen() { qApp->installEventFilter(this); }

    QList<QKeyCombination> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->keyCombination();
        return false;
    }
};

// The sample window with the presenter keys: next presses its button, back is a click on the
// window; the keyboard focus on the button.
struct PresenterSample
{
    PresenterSample()
        : next(form.button, &QAbstractButton::clicked)
        , back(&form, &Form::clicked)
    {
        form.setPresenterNext(form.button);
        form.setPresenterBackToWindowClick();
    }

    SampleForm form;
    QSignalSpy next;
    QSignalSpy back;
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureBoxIsAnImageNamedByItsPicture();
    void pictureBoxWithoutAPictureIsAnUnnamedImage();
    void windowIsAWindowNamedByItsTitle_data();
    void windowIsAWindowNamedByItsTitle();
    void pageKeysWhileAReaderListens_data();
    void pageKeysWhileAReaderListens();
    void keypadPageKeysAreThePresentersWithoutAReader_data();
    void keypadPageKeysAreThePresentersWithoutAReader();
    void readingAWindowWithoutAnAccessibilityBusWarnsOfNothing();
    void unnamedElementsAreListedByNameAndRole();
    void hiddenElementsAreLeftOut();
    void elementWithoutAnObjectNameIsListedByItsPlace();
    void unnamedElementsFailTheTest();
    void windowThatIsNotShownFailsTheTest();
};

void AccessibilityTest::pictureBoxIsAnImageNamedByItsPicture()
{
    Form form(QStringLiteral("picture"), QSize(3000, 3000));
    new PictureBox(form, QStringLiteral("Picture1"), QRectF(300, 300, 600, 600),
                   std::make_shared<NamedPicture>());
    QVERIFY(isReadAs(form, Reading{"Picture1", QAccessible::Graphic, "方块"}));
}

void AccessibilityTest::pictureBoxWithoutAPictureIsAnUnnamedImage()
{
    SampleForm form;
    QVERIFY(isReadAs(form, Reading{"Picture1", QAccessible::Graphic, QString()}));
}

// Nothing but Qt's own accessibility bridge is needed, and where no accessibility bus runs, as
// here, a window runs as it always has: a screen reader's look at it warns of nothing.
void AccessibilityTest::windowIsAWindowNamedByItsTitle_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<QString>("name");
    QTest::newRow("at its own pace") << 1.0 << "动画";
    QTest::newRow("in slow motion at 50 %") << 0.5 << "动画 — 慢放 50%";
    QTest::newRow("in slow motion at 25 %") << 0.25 << "动画 — 慢放 25%";
}

// A container would be a filler, whose title a screen reader does not read.
void AccessibilityTest::windowIsAWindowNamedByItsTitle()
{
    QFETCH(double, pace);
    QFETCH(QString, name);
    SlowMotionForm form;
    form.setPace(pace);
    QVERIFY(showAndWait(form));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), name);
}

void AccessibilityTest::pageKeysWhileAReaderListens_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("nextPresses");
    QTest::addColumn<int>("backPresses");
    QTest::addColumn<bool>("reachesTheReader");
    QTest::newRow("the keypad's Page Down is the reader's")
        << (Qt::KeypadModifier | Qt::Key_PageDown) << 0 << 0 << true;
    QTest::newRow("the keypad's Page Up is the reader's")
        << (Qt::KeypadModifier | Qt::Key_PageUp) << 0 << 0 << true;
    QTest::newRow("Page Down stays the remote's")
        << QKeyCombination(Qt::Key_PageDown) << 1 << 0 << false;
    QTest::newRow("Page Up stays the remote's")
        << QKeyCombination(Qt::Key_PageUp) << 0 << 1 << false;
}

void AccessibilityTest::pageKeysWhileAReaderListens()
{
    QFETCH(QKeyCombination, key);
    QFETCH(int, nextPresses);
    QFETCH(int, backPresses);
    QFETCH(bool, reachesTheReader);
    PresenterSample sample;
    QVERIFY(showAndWait(sample.form));
    QVERIFY(focusOn(sample.form, *sample.form.button));
    LISTEN_AS_A_SCREEN_READER(reader);
    KeyPressesSeen seen;

    QVERIFY(pressKey(sample.form, key));
    QCOMPARE(sample.next.count(), nextPresses);
    QCOMPARE(sample.back.count(), backPresses);
    QCOMPARE(seen.keys.contains(key), reachesTheReader);
}

void AccessibilityTest::keypadPageKeysAreThePresentersWithoutAReader_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("nextPresses");
    QTest::addColumn<int>("backPresses");
    QTest::newRow("the keypad's Page Down presses next")
        << (Qt::KeypadModifier | Qt::Key_PageDown) << 1 << 0;
    QTest::newRow("the keypad's Page Up presses back")
        << (Qt::KeypadModifier | Qt::Key_PageUp) << 0 << 1;
}

void AccessibilityTest::keypadPageKeysAreThePresentersWithoutAReader()
{
    QFETCH(QKeyCombination, key);
    QFETCH(int, nextPresses);
    QFETCH(int, backPresses);
    PresenterSample sample;
    QVERIFY(showAndWait(sample.form));
    QVERIFY(focusOn(sample.form, *sample.form.button));
    QVERIFY(!QAccessible::isActive());

    QVERIFY(pressKey(sample.form, key));
    QCOMPARE(sample.next.count(), nextPresses);
    QCOMPARE(sample.back.count(), backPresses);
}

void AccessibilityTest::readingAWindowWithoutAnAccessibilityBusWarnsOfNothing()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    SampleForm form;
    new PictureBox(form, QStringLiteral("Picture2"), QRectF(3000, 3000, 600, 600),
                   std::make_shared<NamedPicture>());
    QVERIFY(showAndWait(form));
    QStringList names;
    for (QAccessibleInterface *element : shownElements(form))
        names << element->text(QAccessible::Name);
    QCOMPARE(names, QStringList({"样例", "移动字幕", "步进", "", "", "", "方块"}));
}

void AccessibilityTest::unnamedElementsAreListedByNameAndRole()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QCOMPARE(unnamedShownElements(form),
             QStringList({"Text1 (EditableText)", "List1 (List)", "Picture1 (Graphic)"}));
}

void AccessibilityTest::hiddenElementsAreLeftOut()
{
    SampleForm form;
    form.text->setShown(false);
    form.picture->setShown(false);
    QVERIFY(showAndWait(form));
    QCOMPARE(unnamedShownElements(form), QStringList({"List1 (List)"}));
}

void AccessibilityTest::elementWithoutAnObjectNameIsListedByItsPlace()
{
    SampleForm form;
    form.list->setAccessibleName(QStringLiteral("清单"));
    form.list->addItem(QStringLiteral("第一行"));
    form.list->addItem(QString());
    QVERIFY(showAndWait(form));
    QCOMPARE(unnamedShownElements(form),
             QStringList({"Text1 (EditableText)", "List1/1 (ListItem)", "Picture1 (Graphic)"}));
}

void AccessibilityTest::unnamedElementsFailTheTest()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QEXPECT_FAIL("", "Text1, List1 and Picture1 show without a name", Continue);
    QVERIFY(everyShownElementIsNamed(form));
}

void AccessibilityTest::windowThatIsNotShownFailsTheTest()
{
    Form form(QStringLiteral("hidden"), QSize(3000, 3000));
    QEXPECT_FAIL("", "a screen reader finds nothing of a window that is not shown", Continue);
    QVERIFY(everyShownElementIsNamed(form));
}

DEMO_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
