// SPDX-License-Identifier: MIT
// A demo's start as a person meets it in the machine's language: opens the real prompt of a
// window, prints the texts of its OK and Cancel buttons a line each, and cancels it. The test of
// Qt's translations runs it under the locales it tries, each in a process of its own.
#include "demoapplication.h"
#include "form.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

namespace {

// Waits this long at most for the prompt to open; then the program fails.
constexpr int MostPolls = 1000;

} // namespace

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv);
    forms::Form window(QStringLiteral("Quintar"), QSize(3000, 1500));
    window.show();

    bool read = false;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *prompt = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        const auto *buttons = prompt ? prompt->findChild<QDialogButtonBox *>() : nullptr;
        if (buttons) {
            QTextStream(stdout) << buttons->button(QDialogButtonBox::Ok)->text() << '\n'
                                << buttons->button(QDialogButtonBox::Cancel)->text() << '\n';
            read = true;
            prompt->reject();
        } else if (++polls == MostPolls) {
            QTextStream(stderr) << "the prompt never opened\n";
            QApplication::exit(1);
        }
    });
    poll.start(10);
    window.inputBox(QStringLiteral("请输入x"), QStringLiteral("Quintar"));
    return read ? 0 : 1;
}
