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

// The window's font, which every control uses as well.
forms::FontSpec windowFont()
{
    return forms::FontSpec(QStringLiteral("宋体"), 15.75);
}

template <typename ControlType> ControlType *named(ControlType *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

TraceWindow::TraceWindow(QWidget *parent)
    : Form(ProgramName, layout::Form1, windowFont(), parent)
    , Label1(named(new forms::Label(*this, layout::Label1, QStringLiteral("X=")), "Label1"))
    , Text1(named(new forms::TextBox(*this, layout::Text1, QStringLiteral("Text1")), "Text1"))
    , Label2(named(new forms::Label(*this, layout::Label2, QStringLiteral("Y=")), "Label2"))
    , Text2(named(new forms::TextBox(*this, layout::Text2, QStringLiteral("Text2")), "Text2"))
    , Command1(named(new forms::CommandButton(*this, layout::Command1, QStringLiteral("开始")),
                     "Command1"))
    , Command3(named(new forms::CommandButton(*this, layout::Command3, QStringLiteral("暂停")),
                     "Command3"))
    , List1(named(new forms::ListBox(*this, layout::List1), "List1"))
    , Timer2(named(new forms::Timer(this), "Timer2"))
    , delay_(forms::PacedDelay::Pump::Never, this)
{
    SetBackColor(BackColour);
    Label1->SetBackColor(BackColour);
    Label2->SetBackColor(BackColour);
    Command1->SetBackColor(ButtonFace);
    Command1->setToolTip(QStringLiteral("开始演示"));
    Command3->SetBackColor(ButtonFace);

    connect(Command1, &forms::CommandButton::Click, this, &TraceWindow::Start);
    connect(Command3, &forms::CommandButton::Click, this, &TraceWindow::PauseOrContinue);
    connect(Timer2, &forms::Timer::Tick, this, &TraceWindow::Tick);
}

void TraceWindow::dell(int k)
{
    delay_.dell(k);
}

void TraceWindow::Load()
{
    sequencer_.load();
    for (const QString &row : TraceSequencer::listing())
        List1->AddItem(row);
}

void TraceWindow::Start()
{
    sequencer_.start(*this);
}

void TraceWindow::PauseOrContinue()
{
    sequencer_.pauseOrContinue(*this);
}

void TraceWindow::Tick()
{
    sequencer_.tick(*this);
}

void TraceWindow::setList1Selected(int row, bool selected)
{
    List1->SetSelected(row, selected);
}

void TraceWindow::setText1(const QString &text)
{
    Text1->SetText(text);
}

void TraceWindow::setText2(const QString &text)
{
    Text2->SetText(text);
}

void TraceWindow::setCommand3Caption(const QString &caption)
{
    Command3->SetCaption(caption);
}

void TraceWindow::setTimer2Interval(int milliseconds)
{
    Timer2->SetInterval(milliseconds);
}

forms::PromptReply TraceWindow::inputBox(const QString &promptText)
{
    return InputBox(promptText, ProgramName);
}
