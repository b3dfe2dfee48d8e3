// SPDX-License-Identifier: MIT
// One run of a demo's window: it opens at the zoom and pace it remembers, or at those the command
// line names, which are then remembered as a key press would be; at a smaller step where that
// zoom would not fit the screen, without forgetting the remembered one; and every later change
// of zoom or pace is remembered when it is made.
#pragma once

#include <QObject>
#include <QSize>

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

    // The largest zoom, up to the wanted one, at which a client area of that many twips fits the
    // available pixels; 100 % if none does.
    static double largestZoomThatFits(QSize clientTwips, double wanted, QSize available);

private:
    Form &window_;
    DemoSettings &settings_;
};

} // namespace forms
