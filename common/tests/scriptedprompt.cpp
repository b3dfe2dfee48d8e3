// SPDX-License-Identifier: MIT
#include "scriptedprompt.h"

#include <QTest>

namespace forms {

ScriptedPrompt::~ScriptedPrompt()
{
    // A test that failed already has said what went wrong.
    if (hasRepliesLeft() && !QTest::currentTestFailed()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 scripted replies were never asked for").arg(replies_.size())),
            __FILE__, __LINE__);
    }
}

void ScriptedPrompt::answer(const QString &text)
{
    // The flag marks a confirmed reply, so answer("") still differs from cancel(), whose text is
    // empty too.
    replies_.push_back({text, true});
}

void ScriptedPrompt::cancel()
{
    replies_.push_back({QString(), false});
}

void ScriptedPrompt::whileOpen(std::function<void()> action)
{
    whileOpen_ = std::move(action);
}

// The question is noted first, then the action runs, and only then is a reply looked for, so the
// action can still script the reply to this very question.
PromptReply ScriptedPrompt::ask(QWidget *, const QString &promptText, const QString &title)
{
    prompts_ << promptText;
    titles_ << title;
    if (whileOpen_)
        whileOpen_();
    if (replies_.empty()) {
        // Unlike QFAIL, qFail() does not return from the function, so a default reply follows.
        QTest::qFail("the prompt was asked more often than the test expected", __FILE__, __LINE__);
        return {};
    }
    PromptReply reply = replies_.front();
    replies_.pop_front();
    return reply;
}

} // namespace forms
