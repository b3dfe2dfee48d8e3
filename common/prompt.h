// SPDX-License-Identifier: MIT
// The modal text prompt of a window: a prompt text, an entry field, OK and Cancel. The window
// asks through this interface so that tests can answer in place of a person.
#pragma once

#include <QString>

class QWidget;

namespace forms {

struct PromptReply
{
    QString text;
    bool accepted = false;
};

class Prompt
{
public:
    virtual ~Prompt() = default;

    // Blocks until answered; the owner window gets no input meanwhile.
    virtual PromptReply ask(QWidget *owner, const QString &promptText, const QString &title) = 0;
};

} // namespace forms
