// SPDX-License-Identifier: MIT
// The window of Pelido: the caption "移动字幕" moves 100 twips right for each click on "右移"
// and 100 twips left for each click on the window's own surface, without bound.
#pragma once

#include "form.h"

namespace forms {
class CommandButton;
class Label;
} // namespace forms

class MovingCaptionWindow : public forms::Form
{
    Q_OBJECT

public:
    explicit MovingCaptionWindow(QWidget *parent = nullptr);

private:
    void moveRight();
    void moveLeft();
    void announceLeft();

    forms::Label *Label1;
    forms::CommandButton *Command1;
};
