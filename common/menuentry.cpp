// SPDX-License-Identifier: MIT
#include "menuentry.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#ifdef DEMOS_SVG_ICONS
#include <QSvgRenderer>
#endif

namespace forms {

// Reads a program's description from its embedded desktop entry once, at construction, and draws
// its icon from an embedded SVG anew at each request. The program name links the two, as it picks
// both resources. An entry that cannot be opened leaves the comment empty, and the icon can still
// be asked for.
MenuEntry::MenuEntry(const QString &program)
    : program_(program)
{
    QFile entry(QStringLiteral(":/desktop/%1.desktop").arg(program));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream text(&entry);
    bool mainGroup = false;
    while (!text.atEnd()) {
        const QString line = text.readLine();
        // Each header switches reading on or off, so a Comment= in another group is passed over; a
        // translated key such as Comment[de]= does not match either.
        if (line.startsWith(QLatin1Char('[')))
            mainGroup = line == QLatin1String("[Desktop Entry]");
        else if (mainGroup && line.startsWith(QLatin1String("Comment=")))
            comment_ = line.mid(int(qstrlen("Comment=")));
    }
}

QIcon MenuEntry::icon() const
{
#ifndef DEMOS_SVG_ICONS
    // Built without Qt Svg (on Windows): the window takes the program's own icon resource.
    return QIcon();
#else
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(program_));
    if (!svg.isValid())
        return QIcon();
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        // Painting must end before the icon takes the pixmap, while the painter would still be
        // active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
#endif
}

} // namespace forms
