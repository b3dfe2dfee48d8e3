// SPDX-License-Identifier: MIT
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
    void load() override;

private:
    void start();
    void pauseOrContinue();
    void tick();

    void highlightRow(int row) override;
    void unhighlightRow(int row) override;
    void showX(const QString &text) override;
    void showY(const QString &text) override;
    void showPaused(bool paused) override;
    void setTicking(bool ticking) override;
    std::optional<QString> askForX(const QString &promptText) override;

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
