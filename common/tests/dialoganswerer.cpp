// SPDX-License-Identifier: MIT
#include "dialoganswerer.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace forms {

// Polls every 10 ms for an active modal dialog and gives each new one to the next answer in the
// list. The deadline first counts from construction and is set again after each answer, so the
// timeout limits each wait and not the whole run. After a failure no second one is recorded, and
// further dialogs are rejected.
DialogAnswerer::DialogAnswerer(QList<Answer> answers, std::chrono::milliseconds timeout)
    : answers_(std::move(answers))
    , timeout_(timeout)
    , deadline_(std::chrono::steady_clock::now() + timeout)
{
    // A modal dialog runs an event loop of its own, so the poll goes on while it is open.
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &DialogAnswerer::look);
    poll_.start();
}

DialogAnswerer::~DialogAnswerer()
{
    if (!answers_.isEmpty() && !failed_) {
        // Used answers have left the list, so the sum is the original number: three answers with
        // one used report "2 of 3".
        fail(QStringLiteral("%1 of %2 modal dialogs never opened")
                 .arg(answers_.size())
                 .arg(answers_.size() + answered_));
    }
}

void DialogAnswerer::look()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // An answered dialog may still be open at the next tick and must not use up another answer.
    // The QPointer clears when the dialog is destroyed, so a later one at the same address counts
    // as new.
    if (dialog && dialog->isVisible() && dialog != lastAnswered_) {
        if (failed_ || answers_.isEmpty()) {
            if (!failed_)
                fail(QStringLiteral("a modal dialog opened that the test did not expect"));
            dialog->reject();
            return;
        }
        lastAnswered_ = dialog;
        const Answer answer = answers_.takeFirst();
        ++answered_;
        answer(*dialog);
        deadline_ = std::chrono::steady_clock::now() + timeout_;
        return;
    }
    if (!answers_.isEmpty() && !failed_ && std::chrono::steady_clock::now() > deadline_) {
        fail(QStringLiteral("no modal dialog opened within %1 ms").arg(timeout_.count()));
    }
}

void DialogAnswerer::fail(const QString &why)
{
    failed_ = true;
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace forms
