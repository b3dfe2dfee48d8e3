// SPDX-License-Identifier: MIT
// Answers the modal dialogs that a test makes a window open, as a person would: each answer acts
// on the next modal dialog that opens. One that does not open in time fails the test; a dialog
// that opens later, or one more than the test expects, fails it too and is rejected, so that the
// test never hangs on a dialog nobody answers.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QDialog;

namespace forms {

class DialogAnswerer : public QObject
{
public:
    using Answer = std::function<void(QDialog &dialog)>;

    explicit DialogAnswerer(QList<Answer> answers,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~DialogAnswerer() override;

    int answered() const { return answered_; }

private:
    void look();
    void fail(const QString &why);

    QList<Answer> answers_;
    std::chrono::milliseconds timeout_;
    QTimer poll_;
    std::chrono::steady_clock::time_point deadline_;
    QPointer<QDialog> lastAnswered_;
    int answered_ = 0;
    bool failed_ = false;
};

} // namespace forms
