// SPDX-License-Identifier: MIT
// A text box. A text the program puts in it is shown from its first character, however long it
// is; typing into it by hand behaves as in any line edit.
#pragma once

#include "control.h"

#include <QLineEdit>

namespace forms {

class TextBox : public QLineEdit, public Control
{
    Q_OBJECT

public:
    TextBox(Form &form, const QString &name, const QRectF &twips, const QString &text,
            std::optional<FontSpec> font = std::nullopt);

    // Puts the program's text in the box, shown from its first character. QLineEdit's setText()
    // would show its end.
    void showText(const QString &text);
};

} // namespace forms
