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
    // The style would shade the face; a face colour is painted flat, as it was chosen.
    const QColor pressed = colour.darker(115);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2;"
                                 " border-radius: 2px; }"
                                 " QPushButton:pressed { background-color: %3; }"
                                 " QPushButton:focus { border-color: %4; }")
                      .arg(colour.name(), palette().color(QPalette::Dark).name(), pressed.name(),
                           palette().color(QPalette::Highlight).name()));
}

} // namespace forms
