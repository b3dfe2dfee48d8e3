// SPDX-License-Identifier: MIT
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
    , Label1(new forms::Label(*this, QStringLiteral("Label1"), layout::Label1,
                              QStringLiteral("0.123")))
    , Label2(
          new forms::Label(*this, QStringLiteral("Label2"), layout::Label2, QStringLiteral("E4")))
    , Label3(
          new forms::Label(*this, QStringLiteral("Label3"), layout::Label3, QStringLiteral("1230")))
    , Command1(new forms::CommandButton(*this, QStringLiteral("Command1"), layout::Command1,
                                        QStringLiteral("表示")))
{
    Label1->setToolTip(QStringLiteral("尾数"));
    Label2->setToolTip(QStringLiteral("指数"));
    setPresenterNext(Command1);

    connect(Command1, &forms::CommandButton::clicked, this, &NotationWindow::showValue);
}

void NotationWindow::load()
{
    Label3->setShown(false);
}

// Once shown, the value stays shown: nothing hides it again. A screen reader says it at each
// click.
void NotationWindow::showValue()
{
    Label3->setShown(true);
    announce(Label3->text());
}
