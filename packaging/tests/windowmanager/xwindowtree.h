// SPDX-License-Identifier: MIT
// What the X server itself says about a window, read with xwininfo and xprop (Debian package
// x11-utils) rather than from Qt: where the window manager's frame lies, the client window in it,
// the work area that docks leave free, and a window's properties. Each fails the running test
// loudly where the tools cannot answer.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace forms {

class XWindowTree
{
public:
    // The client window of that process with that class (WM_CLASS); 0 if there is none yet.
    static quint32 findWindow(qint64 pid, const QString &windowClass);

    // The client window's place and size on the screen.
    static QRect client(quint32 window);
    // The window manager's frame around it: the ancestor that is a child of the root window.
    static QRect frame(quint32 window);
    // _NET_WORKAREA of the current desktop: the screen less the docks' struts.
    static QRect workArea();
    static QSize screenSize();

    // A property's values as numbers (CARDINAL and the like), or as atom names.
    static QList<quint32> numbers(quint32 window, const QString &property);
    static QStringList atoms(quint32 window, const QString &property);

private:
    static QString run(const QString &program, const QStringList &arguments);
};

} // namespace forms
