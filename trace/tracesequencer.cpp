// SPDX-License-Identifier: MIT
#include "tracesequencer.h"

#include "conversions.h"
#include "traceactions.h"

#include <QtGlobal>

#include <optional>

namespace {

// lineNo after the tick that highlights the last row: the trace has finished.
constexpr std::int16_t Finished = 11;

// Stored as single precision, computed in double; only ever asked of a value of 0 or more.
float rootOf(double value)
{
    const std::optional<double> root = forms::squareRoot(value);
    Q_ASSERT(root);
    return static_cast<float>(root.value_or(0.0));
}

} // namespace

QString TraceSequencer::promptText()
{
    return QStringLiteral("请输入x");
}

QString TraceSequencer::retryHint()
{
    return QStringLiteral("只接受-32768到32767的整数，小数取最接近的整数");
}

QStringList TraceSequencer::listing()
{
    const QChar quote = forms::characterFromCode(34);
    return {
        QStringLiteral("Private Sub Command1_Click()"),
        QStringLiteral("  Dim x As Integer, y As Single"),
        QStringLiteral("  x = InputBox( ") + quote + promptText() + quote + QStringLiteral(")"),
        QStringLiteral("  Text1.Text = x"),
        QStringLiteral("  If x < 0 Then"),
        QStringLiteral("    y = Sqr(-x)"),
        QStringLiteral("  Else"),
        QStringLiteral("    y = Sqr(x)"),
        QStringLiteral("  End If"),
        QStringLiteral("  Text2.Text = y"),
        QStringLiteral("End Sub"),
    };
}

void TraceSequencer::start(TraceActions &actions)
{
    actions.setTicking(true);
}

void TraceSequencer::pauseOrContinue(TraceActions &actions)
{
    if (runState_ == Running) {
        runState_ = Paused;
        actions.showPaused(true);
        actions.setTicking(false);
    } else if (runState_ == Paused) {
        runState_ = Running;
        actions.showPaused(false);
        actions.setTicking(true);
    }
}

void TraceSequencer::tick(TraceActions &actions)
{
    // Start or Continue after the last row traces the procedure once more, from its first row.
    if (lineNo_ == Finished)
        lineNo_ = 0;

    if (lineNo_ > 0)
        actions.unhighlightRow(lineNo_ - 1);
    actions.highlightRow(lineNo_);
    ++lineNo_;
    if (lineNo_ == 2) {
        actions.showX(forms::integerToText(0));
        actions.showY(forms::integerToText(0));
    }
    if (lineNo_ == 3)
        readX(actions);
    if (lineNo_ == 4)
        actions.showX(forms::integerToText(x_));
    if (lineNo_ == 5 && x_ >= 0) {
        lineNo_ = 6;
        y_ = rootOf(x_);
    }
    if (lineNo_ == 7 && x_ < 0) {
        lineNo_ = 8;
        // Negated as a double, so -32768 has a root as well.
        y_ = rootOf(-static_cast<double>(x_));
    }
    if (lineNo_ == 10)
        actions.showY(forms::singleToText(y_));
    if (lineNo_ == Finished) {
        actions.setTicking(false);
        actions.dell(50);
        actions.unhighlightRow(lineNo_ - 1);
        actions.dell(30);
    }
}

// Asks until the reply is a whole number in range. Cancel leaves the trace at the input row
// with the timer stopped and x as it was; the next tick highlights that row again and asks anew.
void TraceSequencer::readX(TraceActions &actions)
{
    actions.setTicking(false);
    QString prompt = promptText();
    for (;;) {
        const std::optional<QString> reply = actions.askForX(prompt);
        if (!reply) {
            lineNo_ = 2;
            return;
        }
        if (const std::optional<std::int16_t> value = forms::textToInteger(*reply)) {
            x_ = *value;
            break;
        }
        prompt = promptText() + QLatin1Char('\n') + retryHint();
    }
    if (x_ != StopReply && runState_ != Paused)
        actions.setTicking(true);
}
