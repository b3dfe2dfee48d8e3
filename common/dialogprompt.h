// SPDX-License-Identifier: MIT
// The prompt a person answers: an application-modal input dialog.
#pragma once

#include "prompt.h"

namespace forms {

class DialogPrompt : public Prompt
{
public:
    PromptReply ask(QWidget *owner, const QString &promptText, const QString &title) override;
};

} // namespace forms
