// SPDX-License-Identifier: MIT
// What a screen reader takes a widget of the forms layer for. Qt takes a widget of a kind it does
// not know for a mere container, which a reader calls a filler: a picture box is an image, a
// window a window, an announcer a notification.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QString>

#include <mutex>

namespace forms {

namespace detail {

template <typename Widget, QAccessible::Role role>
QAccessibleInterface *accessibleAs(const QString &className, QObject *object)
{
    if (className != QLatin1String(Widget::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<Widget *>(object), role);
}

} // namespace detail

// From the first call on, a screen reader takes each widget of the class, or of a class derived
// from it, in that role. Call it before a reader can hear of such a widget (its name set, its
// showing): Qt keeps the first interface it makes for a widget.
template <typename Widget, QAccessible::Role role> void installAccessibleRole()
{
    static std::once_flag installed;
    std::call_once(installed,
                   [] { QAccessible::installFactory(&detail::accessibleAs<Widget, role>); });
}

} // namespace forms
