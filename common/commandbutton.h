// SPDX-License-Identifier: MIT
// A push button: a caption (its text) that shows at once, a face colour, and its clicked signal.
#pragma once

#include "control.h"

#include <QPushButton>

namespace forms {

class CommandButton : public QPushButton, public Control
{
    Q_OBJECT

public:
    CommandButton(Form &form, const QString &name, const QRectF &twips, const QString &caption,
                  std::optional<FontSpec> font = std::nullopt);

    void setBackColor(QColor colour);

    void applyScale(const TwipsScale &scale) override;

private:
    void paintFaceFlat(const TwipsScale &scale);

    std::optional<QColor> backColour_;
};

} // namespace forms
