// SPDX-License-Identifier: MIT
// What a screen reader finds in a window, as the tests of every window look at it: the role, name
// and description it reads of a control, and the elements of the window's accessible tree that
// show on screen.
#pragma once

#include <QAccessible>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QWidget;

namespace forms {

// What a screen reader says of a control, by its object name: what it is, its name, and what it
// adds to the name.
struct Reading
{
    Reading() = default;
    Reading(const QString &control, QAccessible::Role role, const QString &name,
            const QString &description = QString())
        : control(control)
        , role(role)
        , name(name)
        , description(description)
    {}

    QString control;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

// Whether the window's control reads as given; a missing control, or one that reads otherwise, is
// reported as a failed check of the running test.
[[nodiscard]] bool isReadAs(QWidget &window, const Reading &reading);

// The elements of the window's accessible tree that show on screen, the window first and each
// element before its children; none while the window is not shown.
QList<QAccessibleInterface *> shownElements(QWidget &window);

// The elements that show on screen without a name, which a screen reader could not tell apart,
// each by its object name (else its class, or its place in the element above it) and its role:
// "Picture7 (Graphic)", "List1/3 (ListItem)".
QStringList unnamedShownElements(QWidget &window);

// Whether the window shows and every element of it that shows has a name; if not, the running
// test fails with the elements that have none.
[[nodiscard]] bool everyShownElementIsNamed(QWidget &window);

} // namespace forms

Q_DECLARE_METATYPE(forms::Reading)
