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
    void Load() override;

private:
    void command1Clicked();

    forms::Label *label1_;
    forms::Label *label2_;
    forms::Label *label3_;
    forms::CommandButton *command1_;
};
