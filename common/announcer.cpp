// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>
#include <utility>

namespace forms {

namespace {

QAccessibleInterface *accessibleNotification(const QString &className, QObject *object)
{
    if (className != QLatin1String(Announcer::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<Announcer *>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Before anything a listening screen reader hears of: Qt keeps the first interface it makes
    // for a widget.
    static std::once_flag notificationFactoryInstalled;
    std::call_once(notificationFactoryInstalled,
                   [] { QAccessible::installFactory(accessibleNotification); });
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    if (!pending_.isEmpty())
        pending_ += QLatin1Char(' ');
    pending_ += text;
    if (!sayQueued_) {
        sayQueued_ = true;
        QMetaObject::invokeMethod(this, &Announcer::sayPending, Qt::QueuedConnection);
    }
}

void Announcer::sayPending()
{
    sayQueued_ = false;
    const QString text = std::exchange(pending_, QString());
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    // A reader says each showing, the same text again too.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace forms
