// SPDX-License-Identifier: MIT
#include "commandbutton.h"

#include "form.h"

#include <algorithm>

namespace forms {

// Keeps a button's optional face colour and turns it into a style sheet whose border and corners
// are sized in pixels from the zoom. Those pixels go stale when the scale changes, so setBackColor
// and applyScale both rebuild the sheet. Until a colour is set, the button keeps the application's
// style.
CommandButton::CommandButton(Form &form, const QString &name, const QRectF &twips,
                             const QString &caption, std::optional<FontSpec> font)
    : QPushButton(caption, &form)
    , Control(this, form, name, twips, std::move(font))
{}

void CommandButton::setBackColor(QColor colour)
{
    backColour_ = colour;
    paintFaceFlat(form()->scale());
}

void CommandButton::applyScale(const TwipsScale &scale)
{
    Control::applyScale(scale);
    if (backColour_)
        paintFaceFlat(scale);
}

// Needs backColour_ to hold a colour, as it is dereferenced unchecked.
void CommandButton::paintFaceFlat(const TwipsScale &scale)
{
    // The style would shade the face; a face colour is painted flat, as it was chosen.
    const QColor pressed = backColour_->darker(115);
    // At zoom 1.5 this rounds to 2, for a 2 px border and 4 px corners; the floor of 1 keeps the
    // border from vanishing at small zooms.
    const int border = std::max(1, qRound(scale.zoom()));
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: %2px solid %3;"
                                 " border-radius: %4px; }"
                                 " QPushButton:pressed { background-color: %5; }"
                                 " QPushButton:focus { border-color: %6; }")
                      .arg(backColour_->name())
                      .arg(border)
                      .arg(palette().color(QPalette::Dark).name())
                      .arg(2 * border)
                      .arg(pressed.name(), palette().color(QPalette::Highlight).name()));
}

} // namespace forms
