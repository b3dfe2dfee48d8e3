#include "notationwindow.h"

#include "commandbutton.h"
#include "label.h"

namespace {

// Form1 and its controls: client area, then left, top, width and height, all in twips.
namespace layout {
constexpr QSize Form1(4680, 3195);
constexpr QRectF Label1(360, 600, 1215, 615);
constexpr QRectF Label2(1560, 600, 855, 615);
constexpr QRectF Label3(360, 2400, 1095, 495);
constexpr QRectF Command1(2040, 1560, 1815, 495);
} // namespace layout

// The window's font, which every control uses as well.
forms::FontSpec windowFont()
{
    return forms::FontSpec(QStringLiteral("宋体"), 21.75);
}

} // namespace

NotationWindow::NotationWindow(QWidget *parent)
    : Form(QStringLiteral("Mossan"), layout::Form1, windowFont(), parent)
    , label1_(new forms::Label(*this, layout::Label1, QStringLiteral("0.123")))
    , label2_(new forms::Label(*this, layout::Label2, QStringLiteral("E4")))
    , label3_(new forms::Label(*this, layout::Label3, QStringLiteral("1230")))
    , command1_(new forms::CommandButton(*this, layout::Command1, QStringLiteral("表示")))
{
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setToolTip(QStringLiteral("尾数"));
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setToolTip(QStringLiteral("指数"));
    label3_->setObjectName(QStringLiteral("Label3"));
    command1_->setObjectName(QStringLiteral("Command1"));

    connect(command1_, &forms::CommandButton::Click, this, &NotationWindow::command1Clicked);
}

void NotationWindow::Load()
{
    label3_->SetVisible(false);
}

// Once shown, the value stays shown: nothing hides it again.
void NotationWindow::command1Clicked()
{
    label3_->SetVisible(true);
}
