// SPDX-License-Identifier: MIT
#include "label.h"

#include "backcolor.h"
#include "form.h"

namespace forms {

Label::Label(Form &form, const QString &name, const QRectF &twips, const QString &caption,
             std::optional<FontSpec> font)
    : QLabel(caption, &form)
    , Control(this, form, name, twips, std::move(font))
    , left_(static_cast<float>(twips.x()))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // A click on a label is a click on a control, not on the window under it.
    setAttribute(Qt::WA_NoMousePropagation);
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
    forms::setBackColor(*this, colour);
}

} // namespace forms
