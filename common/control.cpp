// SPDX-License-Identifier: MIT
#include "control.h"

#include "form.h"
#include "twipsscale.h"

#include <QWidget>

namespace forms {

Control::Control(QWidget *widget, Form &form, const QString &name, const QRectF &twips,
                 std::optional<FontSpec> font)
    : widget_(widget)
    , form_(&form)
    , twips_(twips)
    , font_(std::move(font))
{
    widget->setObjectName(name);
    Control::applyScale(form.scale());
    form.watchControl(widget);
}

Control::~Control() = default;

bool Control::isShown() const
{
    return !widget_->isHidden();
}

void Control::setShown(bool shown)
{
    widget_->setVisible(shown);
}

void Control::applyScale(const TwipsScale &scale)
{
    widget_->setGeometry(scale.toPixels(twips_).translated(form_->clientOrigin()));
    // Set on every control rather than inherited: a styled control keeps the font it had when
    // its style sheet was set.
    widget_->setFont(font_.value_or(form_->fontSpec()).toFont(scale));
}

void Control::setTwipsGeometry(const QRectF &twips)
{
    twips_ = twips;
    widget_->setGeometry(form_->scale().toPixels(twips_).translated(form_->clientOrigin()));
}

} // namespace forms
