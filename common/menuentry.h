// SPDX-License-Identifier: MIT
// A program's own menu entry and icon, built into the program from packaging/ (the resources
// ":/desktop/NAME.desktop" and ":/icons/NAME.svg"), so that it needs no installed file: the
// entry's comment is the one line that describes the program, the icon its windows'.
#pragma once

#include <QIcon>
#include <QString>

namespace forms {

class MenuEntry
{
public:
    // The program's name, as its entry and icon are named ("Brelvo"). Needs no application.
    explicit MenuEntry(const QString &program);

    // The entry's Comment; empty where the program carries no entry.
    QString comment() const { return comment_; }

    // The icon drawn from its SVG at each size a desktop asks for, 16 to 256 pixels, so that it
    // is sharp at each; a null icon where the program carries none, or where it is built without
    // Qt Svg (on Windows, whose windows then take the program's icon resource). Needs the
    // application.
    QIcon icon() const;

private:
    QString program_;
    QString comment_;
};

} // namespace forms
