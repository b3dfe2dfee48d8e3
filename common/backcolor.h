// SPDX-License-Identifier: MIT
// A widget's own back colour: its palette's window colour, filled behind whatever it draws.
#pragma once

#include <QColor>

class QWidget;

namespace forms {

void setBackColor(QWidget &widget, QColor colour);

} // namespace forms
