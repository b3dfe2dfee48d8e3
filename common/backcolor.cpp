// SPDX-License-Identifier: MIT
#include "backcolor.h"

#include <QPalette>
#include <QWidget>

namespace forms {

// Recolours only the palette's window role, then turns on auto-fill, without which a plain child
// widget paints no background.
void setBackColor(QWidget &widget, QColor colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace forms
