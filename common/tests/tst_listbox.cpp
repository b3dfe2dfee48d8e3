// SPDX-License-Identifier: MIT
// The list box: one selected row at a time, drawn at once, scrolled into view, rows as tall as
// the font, an index outside the list, and a screen reader's focus on a selected row only while
// the list has the keyboard focus.
#include "commandbutton.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "listbox.h"
#include "listeningreader.h"
#include "sampleform.h"
#include "testcolours.h"
#include "windowprobe.h"

#include <QRegularExpression>

using namespace forms;
using namespace testcolours;

namespace {

// Selects rows through setRowSelected and checks the result in several ways: the list's own
// answers, the pixels on screen, the geometry of the rows and what a listening screen reader
// records. addRows labels each row with its index, so a list of 3 holds "0" to "2", and the reader
// test can name the rows it expects. Tests that depend on pixels, geometry or focus show the
// window first and only then look. Most use a SampleForm; the row height test builds its own form,
// because the font varies there.
void addRows(ListBox &list, int rows)
{
    for (int row = 0; row < rows; ++row)
        list.addItem(QString::number(row));
}

} // namespace

class ListBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void selectsOneRowAtATime();
    void selectionIsOnScreenWhenTheCallReturns();
    void rowOutsideTheListIsReportedAndChangesNothing_data();
    void rowOutsideTheListIsReportedAndChangesNothing();
    void selectedRowIsScrolledIntoView();
    void rowsFollowTheFontSize_data();
    void rowsFollowTheFontSize();
    void selectedRowHasTheReadersFocusOnlyWhereTheKeyboardFocusIs_data();
    void selectedRowHasTheReadersFocusOnlyWhereTheKeyboardFocusIs();
};

void ListBoxTest::selectsOneRowAtATime()
{
    SampleForm form;
    addRows(*form.list, 5);
    QCOMPARE(form.list->count(), 5);
    QCOMPARE(form.list->selectedItems().size(), 0);

    form.list->setRowSelected(1, true);
    QVERIFY(form.list->isRowSelected(1));
    form.list->setRowSelected(3, true);
    QVERIFY(form.list->isRowSelected(3));
    // Selecting row 3 has dropped row 1 without a call to deselect it.
    QVERIFY(!form.list->isRowSelected(1));
    QCOMPARE(form.list->selectedItems().size(), 1);

    // Deselecting a row that is not selected must leave the selection on another row alone.
    form.list->setRowSelected(1, false);
    QVERIFY(form.list->isRowSelected(3));
    form.list->setRowSelected(3, false);
    QCOMPARE(form.list->selectedItems().size(), 0);
}

// No event is processed between the call and the look at the screen: what shows has been drawn
// by the call itself.
void ListBoxTest::selectionIsOnScreenWhenTheCallReturns()
{
    SampleForm form;
    addRows(*form.list, 5);
    QVERIFY(showAndWait(form));
    // Events left over from showing the window are used up here, so a repaint still pending cannot
    // pass for the drawing done by the call under test.
    QCoreApplication::processEvents();

    form.list->setRowSelected(1, true);
    const WindowProbe selected = WindowProbe::onScreen(form);
    // Over half of the row is enough, because the row's text is drawn on top of the highlight.
    QVERIFY2(highlightedPixelsOfRow(selected, *form.list, 1) >
                 selected.areaInPixels(rowInWindow(*form.list, 1)) / 2,
             qPrintable(QString::number(highlightedPixelsOfRow(selected, *form.list, 1))));

    form.list->setRowSelected(1, false);
    // After deselecting, not one highlighted pixel may remain in the row.
    QCOMPARE(highlightedPixelsOfRow(WindowProbe::onScreen(form), *form.list, 1), 0);
}

void ListBoxTest::rowOutsideTheListIsReportedAndChangesNothing_data()
{
    QTest::addColumn<int>("row");
    // With 3 rows the valid indexes are 0 to 2, so 3 is the first one too high.
    QTest::newRow("one past the last") << 3;
    QTest::newRow("negative") << -1;
}

void ListBoxTest::rowOutsideTheListIsReportedAndChangesNothing()
{
#ifndef QT_NO_DEBUG
    // QSKIP leaves the function, so the checks below run only where QT_NO_DEBUG is defined, as in
    // a release build.
    QSKIP("a debug build stops at the assertion for a row outside the list");
#endif
    QFETCH(int, row);
    SampleForm form;
    addRows(*form.list, 3);
    form.list->setRowSelected(1, true);
    const QRegularExpression warning(
        QStringLiteral("List1: row %1 is outside the list of 3 rows").arg(row));

    // Each ignoreMessage must come before the call that warns and covers one message; a message
    // that never comes fails the test. Selecting, deselecting and asking must therefore each warn.
    QTest::ignoreMessage(QtWarningMsg, warning);
    form.list->setRowSelected(row, true);
    QTest::ignoreMessage(QtWarningMsg, warning);
    form.list->setRowSelected(row, false);
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!form.list->isRowSelected(row));

    QCOMPARE(form.list->count(), 3);
    QVERIFY(form.list->isRowSelected(1));
    QCOMPARE(form.list->selectedItems().size(), 1);
}

void ListBoxTest::selectedRowIsScrolledIntoView()
{
    SampleForm form;
    addRows(*form.list, 40);
    QVERIFY(showAndWait(form));
    form.list->setRowSelected(35, true);
    QCoreApplication::processEvents();
    // The viewport's rectangle and visualItemRect share the viewport's coordinates, so this one
    // rectangle serves both checks even though the list scrolls in between.
    const QRect shown = form.list->viewport()->rect();
    QVERIFY(shown.contains(form.list->visualItemRect(form.list->item(35))));
    // Going from row 35 back to row 2 checks scrolling upwards as well; contains() asks for the
    // whole row, not just a part of it.
    form.list->setRowSelected(2, true);
    QCoreApplication::processEvents();
    QVERIFY(shown.contains(form.list->visualItemRect(form.list->item(2))));
}

void ListBoxTest::rowsFollowTheFontSize_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("rowHeight");
    QTest::newRow("trace listing") << 15.75 << 1.0 << 25;
    // Doubling the zoom doubles the row height exactly, from 25 to 50.
    QTest::newRow("trace listing at 200 %") << 15.75 << 2.0 << 50;
    QTest::newRow("default font") << 9.0 << 1.0 << 14;
}

void ListBoxTest::rowsFollowTheFontSize()
{
    QFETCH(double, points);
    QFETCH(double, zoom);
    QFETCH(int, rowHeight);
    // The font goes to the form, and the list is given none of its own, so the row height shows
    // that the list follows the form's font.
    Form form(QStringLiteral("list"), QSize(7845, 3900), FontSpec(QStringLiteral("宋体"), points));
    auto *list = new ListBox(form, QStringLiteral("List1"), QRectF(2160, 120, 5535, 3210));
    for (int row = 0; row < 11; ++row)
        list->addItem(QStringLiteral("  Text1.Text = x"));
    // The zoom is set after the rows were added, so rows that already exist have to change height
    // too.
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    QCOMPARE(list->visualItemRect(list->item(0)).height(), rowHeight);
}

void ListBoxTest::selectedRowHasTheReadersFocusOnlyWhereTheKeyboardFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("focused");
    QTest::newRow("the focus on the button") << "Command1" << QStringList();
    // Its first row became current as the list took the focus.
    QTest::newRow("the focus on the list") << "List1" << QStringList({"1", "2"});
}

void ListBoxTest::selectedRowHasTheReadersFocusOnlyWhereTheKeyboardFocusIs()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, focused);
    SampleForm form;
    addRows(*form.list, 3);
    QWidget *control = nullptr;
    FIND_CONTROL(control, form, focus);
    QVERIFY(showAndWait(form));
    // The focus is settled before the reader starts listening, so that moving it is not recorded
    // along with the selections.
    QVERIFY(focusOn(form, *control));
    LISTEN_AS_A_SCREEN_READER(reader);

    for (int row = 0; row < 3; ++row)
        form.list->setRowSelected(row, true);
    QCOMPARE(reader.focused(), focused);
    // Selecting rows from code must not pull the keyboard focus to the list.
    QVERIFY(control->hasFocus());
    QVERIFY(form.list->isRowSelected(2));
}

DEMO_TEST_MAIN(ListBoxTest)
#include "tst_listbox.moc"
