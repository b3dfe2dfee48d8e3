// SPDX-License-Identifier: MIT
// Has a screen reader say a short text at a moment, without moving the keyboard focus and without
// anything on screen. Qt has no announcement of its own, but a reader says a notification each
// time it shows: so the announcer is a widget of no size that a reader takes for a notification,
// shown anew with the text as its name. A reader reads it only once the event loop runs again,
// and of several shown before that only the last, so the texts announced until then are joined
// and shown once: when the handler returns, or at the next event pump of a delay.
#pragma once

#include <QString>
#include <QWidget>

namespace forms {

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Nothing happens, and nothing is kept, while no screen reader listens.
    void announce(const QString &text);

    // What waits for the event loop to be said, the texts joined by spaces.
    QString pendingText() const { return pending_; }

private:
    void sayPending();

    QString pending_;
    bool sayQueued_ = false;
};

} // namespace forms
