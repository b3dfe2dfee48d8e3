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

signals:
    void Click();
};

} // namespace forms
