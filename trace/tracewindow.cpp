// SPDX-License-Identifier: MIT
#include "tracewindow.h"

#include "commandbutton.h"
#include "label.h"
#include "listbox.h"
#include "textbox.h"
#include "timer.h"

namespace {

// The caption of the window and the title of its prompt.
const QString ProgramName = QStringLiteral("Quintar");

// form1 and its controls: client area, then left, top, width and height, all in twips.
namespace layout {
constexpr QSize Form1(7845, 3900);
constexpr QRectF Label1(120, 480, 495, 495);
constexpr QRectF Text1(720, 480, 1215, 495);
constexpr QRectF Label2(120, 1200, 495, 495);
constexpr QRectF Text2(720, 1200, 1215, 495);
constexpr QRectF Command1(720, 2040, 1215, 495);
constexpr QRectF Command3(720, 2880, 1215, 495);
constexpr QRectF List1(2160, 120, 5535, 3210);
} // namespace layout

const QColor BackColour(192, 255, 192);
const QColor ButtonFace(192, 255, 255);

// Timer2 ticks once a second while the trace runs.
constexpr int TickInterval = 1000;

// The window's font, which every control uses as well.
forms::FontSpec windowFont()
{
    return forms::FontSpec(QStringLiteral("宋体"), 15.75);
}

} // namespace

TraceWindow::TraceWindow(QWidget *parent)
    : Form(ProgramName, layout::Form1, windowFont(), parent)
    , Label1(
          new forms::Label(*this, QStringLiteral("Label1"), layout::Label1, QStringLiteral("X=")))
    , Text1(new forms::TextBox(*this, QStringLiteral("Text1"), layout::Text1,
                               QStringLiteral("Text1")))
    , Label2(
          new forms::Label(*this, QStringLiteral("Label2"), layout::Label2, QStringLiteral("Y=")))
    , Text2(new forms::TextBox(*this, QStringLiteral("Text2"), layout::Text2,
                               QStringLiteral("Text2")))
    , Command1(new forms::CommandButton(*this, QStringLiteral("Command1"), layout::Command1,
                                        QStringLiteral("开始")))
    , Command3(new forms::CommandButton(*this, QStringLiteral("Command3"), layout::Command3,
                                        QStringLiteral("暂停")))
    , List1(new forms::ListBox(*this, QStringLiteral("List1"), layout::List1))
    , Timer2(new forms::Timer(QStringLiteral("Timer2"), this))
    , delay_(forms::PacedDelay::Pump::Never, this)
{
    setBackColor(BackColour);
    Label1->setBackColor(BackColour);
    Label2->setBackColor(BackColour);
    Command1->setBackColor(ButtonFace);
    Command1->setToolTip(QStringLiteral("开始演示"));
    Command3->setBackColor(ButtonFace);
    allowSlowMotion();
    setPresenterNext(Command1);
    setPresenterBack(Command3);
    // A screen reader names each text box by its caption and the listing by what it is.
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    List1->setAccessibleName(QStringLiteral("程序"));

    connect(Command1, &forms::CommandButton::clicked, this, &TraceWindow::start);
    connect(Command3, &forms::CommandButton::clicked, this, &TraceWindow::pauseOrContinue);
    connect(Timer2, &forms::Timer::timeout, this, &TraceWindow::tick);
}

void TraceWindow::dell(int k)
{
    delay_.dell(k);
}

void TraceWindow::load()
{
    sequencer_.load();
    for (const QString &row : TraceSequencer::listing())
        List1->addItem(row);
}

void TraceWindow::start()
{
    sequencer_.start(*this);
}

void TraceWindow::pauseOrContinue()
{
    sequencer_.pauseOrContinue(*this);
}

void TraceWindow::tick()
{
    sequencer_.tick(*this);
}

// A screen reader says each row as it lights; while the listing has the keyboard focus, it tells
// the reader of a new current row itself.
void TraceWindow::highlightRow(int row)
{
    const bool listingTellsIt = List1->hasFocus() && List1->currentRow() != row;
    List1->setRowSelected(row, true);
    if (!listingTellsIt)
        announce(List1->item(row)->text().trimmed());
}

void TraceWindow::unhighlightRow(int row)
{
    List1->setRowSelected(row, false);
}

// A screen reader says each value as it shows, after its caption: "X= 4".
void TraceWindow::showX(const QString &text)
{
    Text1->showText(text);
    announce(Label1->text() + QLatin1Char(' ') + text);
}

void TraceWindow::showY(const QString &text)
{
    Text2->showText(text);
    announce(Label2->text() + QLatin1Char(' ') + text);
}

// A screen reader does not read a new caption of the focused button by itself.
void TraceWindow::showPaused(bool paused)
{
    Command3->setText(paused ? QStringLiteral("继续") : QStringLiteral("暂停"));
    announce(Command3->text());
}

void TraceWindow::setTicking(bool ticking)
{
    Timer2->setInterval(ticking ? TickInterval : 0);
}

std::optional<QString> TraceWindow::askForX(const QString &promptText)
{
    const forms::PromptReply reply = inputBox(promptText, ProgramName);
    return reply.accepted ? std::optional<QString>(reply.text) : std::nullopt;
}
