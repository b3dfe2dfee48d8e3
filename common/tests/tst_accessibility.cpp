// SPDX-License-Identifier: MIT
// The forms layer to a screen reader: a picture box is an image named by its picture; and the
// look at a window's accessible tree that the demos' tests share, which names every element that
// shows without a name.
#include "accessibilitytesting.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "listbox.h"
#include "picturebox.h"
#include "sampleform.h"
#include "textbox.h"

#include <QRegularExpression>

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

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureBoxIsAnImageNamedByItsPicture();
    void pictureBoxWithoutAPictureIsAnUnnamedImage();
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
