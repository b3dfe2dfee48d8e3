// The window of Quintar: the traced listing on the right, the values of x and y with their
// captions on the left and the Start and Pause buttons below them. A timer highlights one row
// of the listing per second once "开始" is pressed.
#pragma once

#include "form.h"
#include "paceddelay.h"
#include "traceactions.h"
#include "tracesequencer.h"

namespace forms {
class CommandButton;
class Label;
class ListBox;
class TextBox;
class Timer;
} // namespace forms

class TraceWindow : public forms::Form, private TraceActions
{
    Q_OBJECT

public:
    explicit TraceWindow(QWidget *parent = nullptr);

    // Does not run the event pump: clicks made while it waits are handled after it returns.
    void dell(int k) override;
    forms::PacedDelay &pacedDelay() { return delay_; }

    const TraceSequencer &sequencer() const { return sequencer_; }

protected:
    void Load() override;

private:
    void Start();
    void PauseOrContinue();
    void Tick();

    void setList1Selected(int row, bool selected) override;
    void setText1(const QString &text) override;
    void setText2(const QString &text) override;
    void setCommand3Caption(const QString &caption) override;
    void setTimer2Interval(int milliseconds) override;
    forms::PromptReply inputBox(const QString &promptText) override;

    forms::Label *Label1;
    forms::TextBox *Text1;
    forms::Label *Label2;
    forms::TextBox *Text2;
    forms::CommandButton *Command1;
    forms::CommandButton *Command3;
    forms::ListBox *List1;
    forms::Timer *Timer2;

    forms::PacedDelay delay_;
    TraceSequencer sequencer_;
};
