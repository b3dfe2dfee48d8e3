// SPDX-License-Identifier: MIT
#include "accessibilitytesting.h"

#include <QMetaEnum>
#include <QTest>
#include <QWidget>

namespace forms {

namespace {

// Walks a window's accessible tree and turns what it finds into checks of the running test. The
// visible elements are gathered depth first, those without a name are filtered out and labelled by
// place and role, and the whole window is then reported as one check. A single control can instead
// be looked up by object name and compared with an expected reading. A check that returns false
// has already recorded its failure, so the caller only has to stop.
void addShown(QAccessibleInterface *element, QList<QAccessibleInterface *> &shown)
{
    // Ends the walk for the whole branch: children of an invisible element are left out whatever
    // their own state says.
    if (element->state().invisible)
        return;
    shown << element;
    for (int index = 0; index < element->childCount(); ++index) {
        if (QAccessibleInterface *child = element->child(index))
            addShown(child, shown);
    }
}

QString place(QAccessibleInterface *element)
{
    if (const QObject *object = element->object()) {
        return object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className())
                                              : object->objectName();
    }
    // An element without an object, such as a list's item, is labelled by its index under its
    // parent, as in List1/3. The recursion climbs until it meets an element with an object, or one
    // without a parent, which gives "?".
    QAccessibleInterface *parent = element->parent();
    if (!parent)
        return QStringLiteral("?");
    return place(parent) + QLatin1Char('/') + QString::number(parent->indexOfChild(element));
}

QString title(QAccessibleInterface *element)
{
    // Null for a role the enum has no key for, hence the fallback in the next line.
    const char *role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role());
    return QStringLiteral("%1 (%2)").arg(place(element), QLatin1String(role ? role : "?"));
}

} // namespace

bool isReadAs(QWidget &window, const Reading &reading)
{
    QWidget *widget = window.findChild<QWidget *>(reading.control);
    const QString missing =
        QStringLiteral("the window has no control named %1").arg(reading.control);
    // Called directly because QVERIFY returns without a value on failure, which a function
    // returning bool cannot do.
    if (!QTest::qVerify(widget != nullptr, "widget != nullptr", qPrintable(missing), __FILE__,
                        __LINE__)) {
        return false;
    }
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(widget);
    if (!QTest::qVerify(element != nullptr, "element != nullptr",
                        "a screen reader finds nothing of the control", __FILE__, __LINE__)) {
        return false;
    }
    // The chain stops at the first mismatch, so one reading records at most one failure.
    return QTest::qCompare(element->role(), reading.role, "role()", "reading.role", __FILE__,
                           __LINE__) &&
           QTest::qCompare(element->text(QAccessible::Name), reading.name, "name", "reading.name",
                           __FILE__, __LINE__) &&
           QTest::qCompare(element->text(QAccessible::Description), reading.description,
                           "description", "reading.description", __FILE__, __LINE__);
}

QList<QAccessibleInterface *> shownElements(QWidget &window)
{
    QList<QAccessibleInterface *> shown;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window))
        addShown(root, shown);
    return shown;
}

QStringList unnamedShownElements(QWidget &window)
{
    QStringList unnamed;
    for (QAccessibleInterface *element : shownElements(window)) {
        // A name made only of blanks counts as missing.
        if (element->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << title(element);
    }
    return unnamed;
}

bool everyShownElementIsNamed(QWidget &window)
{
    // One check for the whole window, so that a test can expect it to fail.
    QString problem;
    // Checked first, because a hidden window yields no elements and would otherwise pass as having
    // none unnamed.
    if (!window.isVisible()) {
        problem = QStringLiteral("the window is not shown, so a screen reader finds nothing");
    } else if (const QStringList unnamed = unnamedShownElements(window); !unnamed.isEmpty()) {
        problem =
            QStringLiteral("shown without a name: %1").arg(unnamed.join(QStringLiteral(", ")));
    }
    return QTest::qVerify(problem.isEmpty(), "every shown element has a name", qPrintable(problem),
                          __FILE__, __LINE__);
}

} // namespace forms
