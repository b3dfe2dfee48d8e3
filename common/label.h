// SPDX-License-Identifier: MIT
// A label: a caption that can be hidden and moved. Its left edge is a single-precision number of
// twips that is never clamped; the window clips a label that sits partly or wholly outside.
#pragma once

#include "control.h"

#include <QLabel>

namespace forms {

class Label : public QLabel, public Control
{
    Q_OBJECT

public:
    Label(Form &form, const QString &name, const QRectF &twips, const QString &caption,
          std::optional<FontSpec> font = std::nullopt);

    float left() const { return left_; }
    void setLeft(float left);
    void setBackColor(QColor colour);

private:
    float left_;
};

} // namespace forms
