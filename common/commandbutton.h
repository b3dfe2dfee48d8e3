// A push button: a caption that shows at once, a face colour, and its Click event.
#pragma once

#include "control.h"

#include <QPushButton>

namespace forms {

class CommandButton : public QPushButton, public Control
{
    Q_OBJECT

public:
    CommandButton(Form &form, const QRectF &twips, const QString &caption,
                  std::optional<FontSpec> font = std::nullopt);

    QString Caption() const;
    void SetCaption(const QString &caption);
    void SetBackColor(QColor colour);

    void applyScale(const TwipsScale &scale) override;

signals:
    void Click();

private:
    void paintFaceFlat(const TwipsScale &scale);

    std::optional<QColor> backColour_;
};

} // namespace forms
