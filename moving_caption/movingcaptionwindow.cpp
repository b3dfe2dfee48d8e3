#include "movingcaptionwindow.h"

#include "commandbutton.h"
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
    , label1_(new forms::Label(*this, layout::Label1, QStringLiteral("移动字幕")))
    , command1_(new forms::CommandButton(*this, layout::Command1, QStringLiteral("右移")))
{
    label1_->setObjectName(QStringLiteral("Label1"));
    command1_->setObjectName(QStringLiteral("Command1"));

    connect(command1_, &forms::CommandButton::Click, this, &MovingCaptionWindow::command1Clicked);
    connect(this, &Form::Click, this, &MovingCaptionWindow::windowClicked);
}

void MovingCaptionWindow::command1Clicked()
{
    label1_->SetLeft(label1_->Left() + Step);
}

void MovingCaptionWindow::windowClicked()
{
    label1_->SetLeft(label1_->Left() - Step);
}
