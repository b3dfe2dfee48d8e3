#include "textbox.h"

#include "form.h"

namespace forms {

TextBox::TextBox(Form &form, const QRectF &twips, const QString &text, std::optional<FontSpec> font)
    : QLineEdit(&form)
    , Control(this, form, twips, std::move(font))
{
    SetText(text);
}

QString TextBox::Text() const
{
    return text();
}

void TextBox::SetText(const QString &text)
{
    setText(text);
    // A line edit scrolls to its cursor, which setText leaves at the end.
    setCursorPosition(0);
}

} // namespace forms
