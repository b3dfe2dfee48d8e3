// SPDX-License-Identifier: MIT
// One run of a demo's window: it opens at the zoom and pace it remembers, or at those the command
// line names, which are then remembered as a key press would be; at a smaller step where that
// zoom would not fit the screen's available area with the window manager's frame, without
// forgetting the remembered one; and every later change of zoom or pace is remembered when it is
// made. The command line can also open it in full screen, which is never remembered.
#pragma once

#include <QObject>

namespace forms {

class CommandLine;
class DemoSettings;
class Form;

class DemoSession : public QObject
{
public:
    DemoSession(Form &window, DemoSettings &settings);

    // Applies the command line and what is remembered, then shows the window.
    void open(const CommandLine &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The frame is known once the window manager has framed the window: the zoom is lowered
    // once, right after the window first shows, where the frame would not fit.
    void fitFrame();

    Form &window_;
    DemoSettings &settings_;
    bool fittingFrame_ = false;
};

} // namespace forms
