// SPDX-License-Identifier: MIT
// What a tick, Start and Pause do to the trace, as the trace sequencer asks for it: highlight a
// row of the listing, show x or y, show the demo paused or running, tick or stop ticking, ask for
// x, and wait. Only the window knows which controls and captions answer.
#pragma once

#include <QString>

#include <optional>

class TraceActions
{
public:
    virtual ~TraceActions() = default;

    virtual void highlightRow(int row) = 0;
    virtual void unhighlightRow(int row) = 0;
    virtual void showX(const QString &text) = 0;
    virtual void showY(const QString &text) = 0;
    virtual void showPaused(bool paused) = 0;
    // A tick a second while on.
    virtual void setTicking(bool ticking) = 0;
    // The modal prompt; the window gets no input while it is open. The typed text, or nothing
    // on Cancel.
    virtual std::optional<QString> askForX(const QString &promptText) = 0;
    virtual void dell(int k) = 0;
};
