#include "commandbutton.h"

#include "form.h"

namespace forms {

CommandButton::CommandButton(Form &form, const QRectF &twips, const QString &caption,
                             std::optional<FontSpec> font)
    : QPushButton(caption, &form)
    , Control(this, form, twips, std::move(font))
{
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

QString CommandButton::Caption() const
{
    return text();
}

void CommandButton::SetCaption(const QString &caption)
{
    setText(caption);
}

void CommandButton::SetBackColor(QColor colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, colour);
    setPalette(palette);
}

} // namespace forms
