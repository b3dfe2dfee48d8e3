// What a tick, Start and Pause do to the trace window, as the trace sequencer asks for it: the
// window answers through its controls List1, Text1, Text2, Command3 and Timer2, its modal prompt
// and its delay.
#pragma once

#include "prompt.h"

#include <QString>

class TraceActions
{
public:
    virtual ~TraceActions() = default;

    virtual void setList1Selected(int row, bool selected) = 0;
    virtual void setText1(const QString &text) = 0;
    virtual void setText2(const QString &text) = 0;
    virtual void setCommand3Caption(const QString &caption) = 0;
    virtual void setTimer2Interval(int milliseconds) = 0;
    // The modal prompt; the window gets no input while it is open.
    virtual forms::PromptReply inputBox(const QString &promptText) = 0;
    virtual void dell(int k) = 0;
};
