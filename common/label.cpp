// SPDX-License-Identifier: MIT
#include "label.h"

#include "form.h"

#include <QMouseEvent>

namespace forms {

Label::Label(Form &form, const QString &name, const QRectF &twips, const QString &caption,
             std::optional<FontSpec> font)
    : QLabel(caption, &form)
    , Control(this, form, name, twips, std::move(font))
    , left_(static_cast<float>(twips.x()))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::setLeft(float left)
{
    left_ = left;
    QRectF twips = twipsGeometry();
    twips.moveLeft(left_);
    setTwipsGeometry(twips);
}

void Label::setBackColor(QColor colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace forms
