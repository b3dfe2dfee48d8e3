// SPDX-License-Identifier: MIT
// The window of Brelvo: the flowchart of a two-way branch, built from picture boxes holding the
// figures and from connector lines, with the outcome labels "True" and "False", the buttons
// "开始" and "步进" and the timer that steps the chart on its own.
#pragma once

#include "form.h"
#include "paceddelay.h"
#include "stepactions.h"
#include "stepsequencer.h"

namespace forms {
class CommandButton;
class Control;
class Label;
class PictureBox;
class Timer;
} // namespace forms

class FlowchartWindow : public forms::Form, private StepActions
{
    Q_OBJECT

public:
    explicit FlowchartWindow(QWidget *parent = nullptr);

    // Runs the event pump while it waits, so clicks are handled during a Step.
    void dell(int k) override;
    forms::PacedDelay &pacedDelay() { return delay_; }

    std::int16_t stepNo() const { return sequencer_.stepNo(); }
    std::int16_t passNo() const { return sequencer_.passNo(); }

protected:
    void load() override;

private:
    void step();
    void start();

    void flash(forms::Control &c);
    void flash2(forms::Control &a, forms::Control &b);

    void flashFigure(Figure figure) override;
    void flashOutcome(Outcome outcome) override;
    void flashAndAnnounce(forms::PictureBox &idle, forms::PictureBox &lit);
    void setTicking(bool ticking) override;

    void addConnectors();
    void stackControls();
    void describeForScreenReaders();

    forms::PictureBox *Picture1;
    forms::PictureBox *Picture2;
    forms::PictureBox *Picture3_0;
    forms::PictureBox *Picture4;
    forms::PictureBox *Picture5;
    forms::PictureBox *Picture8;
    forms::PictureBox *Picture9;
    forms::PictureBox *Picture10;
    forms::PictureBox *Picture11;
    forms::PictureBox *Picture12;
    forms::PictureBox *Picture13;
    forms::PictureBox *Picture7;
    forms::PictureBox *Picture16;
    forms::Label *Label1;
    forms::Label *Label2;
    forms::CommandButton *Command1;
    forms::CommandButton *Command2;
    forms::Timer *Timer1;

    forms::PacedDelay delay_;
    StepSequencer sequencer_;
};
