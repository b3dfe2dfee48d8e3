// SPDX-License-Identifier: MIT
// The window of Mossan: a number shown as the mantissa "0.123" and the exponent "E4", whose
// plain value "1230" stays hidden until "表示" is pressed.
#pragma once

#include "form.h"

namespace forms {
class CommandButton;
class Label;
} // namespace forms

class NotationWindow : public forms::Form
{
    Q_OBJECT

public:
    explicit NotationWindow(QWidget *parent = nullptr);

protected:
    void load() override;

private:
    void showValue();

    forms::Label *Label1;
    forms::Label *Label2;
    forms::Label *Label3;
    forms::CommandButton *Command1;
};
