// SPDX-License-Identifier: MIT
#include "announcer.h"

#include "accessiblerole.h"

#include <utility>

namespace forms {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // A reader says a notification each time it shows.
    installAccessibleRole<Announcer, QAccessible::Notification>();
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
