// SPDX-License-Identifier: MIT
#include "movingcaptionwindow.h"

#include "commandbutton.h"
#include "conversions.h"
#include "label.h"

namespace {

// Form1 and its controls: client area, then left, top, width and height, all in twips.
namespace layout {
constexpr QSize Form1(3705, 1455);
constexpr QRectF Label1(615, 180, 1005, 285);
constexpr QRectF Command1(1335, 855, 855, 375);
} // namespace layout

// How far one click moves the caption, in twips. The sum is taken in single precision and
// never clamped: the window clips a caption that has left it.
constexpr float Step = 100.0f;

} // namespace

MovingCaptionWindow::MovingCaptionWindow(QWidget *parent)
    : Form(QStringLiteral("可移动的文字"), layout::Form1, forms::FontSpec::systemDefault(), parent)
    , Label1(new forms::Label(*this, QStringLiteral("Label1"), layout::Label1,
                              QStringLiteral("移动字幕")))
    , Command1(new forms::CommandButton(*this, QStringLiteral("Command1"), layout::Command1,
                                        QStringLiteral("右移")))
{
    setPresenterNext(Command1);
    setPresenterBackToWindowClick();

    connect(Command1, &forms::CommandButton::clicked, this, &MovingCaptionWindow::moveRight);
    connect(this, &Form::clicked, this, &MovingCaptionWindow::moveLeft);
}

void MovingCaptionWindow::moveRight()
{
    Label1->setLeft(Label1->left() + Step);
    announceLeft();
}

void MovingCaptionWindow::moveLeft()
{
    Label1->setLeft(Label1->left() - Step);
    announceLeft();
}

// What the demo teaches: a screen reader says the caption's new Left in twips, "Left 715".
void MovingCaptionWindow::announceLeft()
{
    announce(QStringLiteral("Left ") + forms::singleToText(Label1->left()));
}
