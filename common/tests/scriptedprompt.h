// SPDX-License-Identifier: MIT
// A prompt that answers from a script instead of a person, and remembers what it was asked. A
// reply the script holds that was never asked for fails the running test when the prompt goes.
#pragma once

#include "prompt.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace forms {

class ScriptedPrompt : public Prompt
{
public:
    ScriptedPrompt() = default;
    ~ScriptedPrompt() override;
    ScriptedPrompt(const ScriptedPrompt &) = delete;
    ScriptedPrompt &operator=(const ScriptedPrompt &) = delete;

    // A reply typed and confirmed with OK.
    void answer(const QString &text);
    void cancel();
    // Runs while the prompt is "open", as a person could act then.
    void whileOpen(std::function<void()> action);

    PromptReply ask(QWidget *owner, const QString &promptText, const QString &title) override;

    QStringList promptsAsked() const { return prompts_; }
    QStringList titlesAsked() const { return titles_; }
    bool hasRepliesLeft() const { return !replies_.empty(); }

private:
    std::deque<PromptReply> replies_;
    std::function<void()> whileOpen_;
    QStringList prompts_;
    QStringList titles_;
};

} // namespace forms
