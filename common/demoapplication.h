// SPDX-License-Identifier: MIT
// The application object of every demo: it makes the fonts the windows ask for available under
// their own names, gives every platform the same widget style, names the program for its
// settings, and runs a demo's window from the command line. Qt's own texts (the prompt's buttons)
// speak the language of the machine. On Windows it asks for waits as fine as a millisecond for the
// program's life, which the paced delay needs.
#pragma once

#include <QApplication>
#include <QTranslator>

class QLocale;

namespace forms {

class Form;

class DemoApplication : public QApplication
{
    Q_OBJECT

public:
    // The name is the program's ("Brelvo"): its settings are kept under it.
    DemoApplication(int &argc, char **argv, const QString &name = QString());
    ~DemoApplication() override;

    // "宋体" falls back to a Song-style CJK font, "Times New Roman" to a metric-compatible serif.
    static void substituteFonts();

    // Reads the command line; for --help or --version prints and returns 0, for a wrong argument
    // prints one line to standard error and returns 2, in either case without showing the
    // window. Otherwise opens the window at its remembered or given zoom and pace and runs until
    // it is closed.
    int run(Form &window);

    // Qt's own texts from then on in the language of the locale, from Qt's translations; where
    // there is none for it (or none installed), Qt's English. Replaces the translation used
    // before, so a call with the system locale undoes any other. The demos' own texts are never
    // translated. True if Qt's texts are translated now; English needs no translation.
    bool useQtTranslation(const QLocale &locale);

private:
    QTranslator qtTranslation_;
};

} // namespace forms
