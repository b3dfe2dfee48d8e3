// SPDX-License-Identifier: MIT
// What every control of a window shares: its object name, its place and size in twips, its own
// shown flag and, where it has one, a font of its own. Every control is a direct child widget of
// its window, which re-places its controls through this whenever its scale changes.
#pragma once

#include "fontspec.h"

#include <QRectF>

#include <optional>

class QString;
class QWidget;

namespace forms {

class Form;
class TwipsScale;

class Control
{
public:
    virtual ~Control();

    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    // The control's own flag, whether or not its window is shown yet; Qt's isVisible() also
    // asks whether the window is.
    bool isShown() const;
    void setShown(bool shown);

    QRectF twipsGeometry() const { return twips_; }
    QWidget *widget() const { return widget_; }
    Form *form() const { return form_; }

    // Moves and sizes the widget, and sets its font, for the given scale.
    virtual void applyScale(const TwipsScale &scale);

protected:
    // The name is the control's name in its window's description ("Command1", "Picture13").
    Control(QWidget *widget, Form &form, const QString &name, const QRectF &twips,
            std::optional<FontSpec> font = std::nullopt);

    void setTwipsGeometry(const QRectF &twips);

private:
    QWidget *widget_;
    Form *form_;
    QRectF twips_;
    std::optional<FontSpec> font_;
};

} // namespace forms
