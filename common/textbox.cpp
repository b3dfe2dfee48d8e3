// SPDX-License-Identifier: MIT
#include "textbox.h"

#include "form.h"

namespace forms {

TextBox::TextBox(Form &form, const QString &name, const QRectF &twips, const QString &text,
                 std::optional<FontSpec> font)
    : QLineEdit(&form)
    , Control(this, form, name, twips, std::move(font))
{
    showText(text);
}

void TextBox::showText(const QString &text)
{
    setText(text);
    // A line edit scrolls to its cursor, which setText leaves at the end.
    setCursorPosition(0);
}

} // namespace forms
