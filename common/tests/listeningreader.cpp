// SPDX-License-Identifier: MIT
#include "listeningreader.h"

#include <QAccessible>
#include <QTest>

#ifdef DEMOS_PLATFORM_ACCESSIBILITY
// Qt's platform interface: QAccessible::setActive() tells Qt's observers only, so a test switches
// accessibility on where a screen reader would, as Qt's own tests do.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace forms {

namespace {

// These prefixes tag the two kinds of entry that said() and focused() pick out again; listen()
// must write the same ones.
const QString Says = QStringLiteral("says ");
const QString Focus = QStringLiteral("focus ");

// Qt's update handler is a plain function without user data, so listen() finds the living reader
// through this pointer; null while there is none.
ListeningReader *current = nullptr;

// Whether Qt now tells of accessibility events, as it does while a screen reader runs.
bool switchAccessibility(bool on)
{
#ifdef DEMOS_PLATFORM_ACCESSIBILITY
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility *accessibility = platform->accessibility())
            accessibility->setActive(on);
    }
#else
    Q_UNUSED(on)
#endif
    return QAccessible::isActive();
}

// Keeps order and duplicates: "focus 开始" with the prefix "focus " gives "开始", and "Picture2 shown"
// is passed over.
QStringList entriesAfter(const QStringList &heard, const QString &prefix)
{
    QStringList texts;
    for (const QString &entry : heard) {
        if (entry.startsWith(prefix))
            texts << entry.mid(prefix.size());
    }
    return texts;
}

} // namespace

ListeningReader::ListeningReader()
{
    Q_ASSERT_X(!current, "forms::ListeningReader", "only one listens at a time");
    current = this;
    // Installed before accessibility goes on, so that events sent by the switch itself are heard
    // too.
    QAccessible::installUpdateHandler(&ListeningReader::listen);
    listening_ = switchAccessibility(true);
}

ListeningReader::~ListeningReader()
{
    // The reverse of the constructor: events stop before the handler goes, and the pointer is
    // cleared last, since listen() needs it until then.
    switchAccessibility(false);
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

QStringList ListeningReader::said() const
{
    return entriesAfter(heard, Says);
}

QStringList ListeningReader::focused() const
{
    return entriesAfter(heard, Focus);
}

void ListeningReader::listen(QAccessibleEvent *event)
{
    if (!current)
        return;
    QAccessibleInterface *element = event->accessibleInterface();
    if (!element)
        return;
    const QObject *object = event->object();
    // An element need not have a QObject behind it; its entry then has an empty name, as in "
    // shown".
    const QString name = object ? object->objectName() : QString();
    switch (event->type()) {
    case QAccessible::ObjectShow:
        // A notification is told by its role and written with its text; anything else shown is
        // written by object name.
        if (element->role() == QAccessible::Notification)
            current->heard << (Says + element->text(QAccessible::Name));
        else
            current->heard << (name + QStringLiteral(" shown"));
        break;
    case QAccessible::ObjectHide:
        // A notification that goes away leaves no entry, so each one is heard once, when it
        // appears.
        if (element->role() != QAccessible::Notification)
            current->heard << (name + QStringLiteral(" hidden"));
        break;
    case QAccessible::Focus:
        current->heard << (Focus + element->text(QAccessible::Name));
        break;
    default:
        break;
    }
}

} // namespace forms
