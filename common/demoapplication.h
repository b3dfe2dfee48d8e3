// SPDX-License-Identifier: MIT
// The application object of every demo: it makes the fonts the windows ask for available under
// their own names, gives every platform the same widget style, names the program for its
// settings, its menu entry and its windows' icon, and runs a demo's window from the command
// line. Qt's own texts (the prompt's buttons) speak the language of the machine. On Windows it
// asks for waits as fine as a millisecond for the program's life, which the paced delay needs.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <functional>
#include <memory>

class QLocale;

namespace forms {

class CommandLine;
class Form;

class DemoApplication : public QApplication
{
    Q_OBJECT

public:
    enum class Motion { Plain, SlowMotion };

    // The name is the program's ("Brelvo"): its settings are kept under it, and its menu entry
    // and icon are found by it.
    DemoApplication(int &argc, char **argv, const QString &name = QString());
    ~DemoApplication() override;

    // A program's whole run, its main in one call: reads the command line before anything needs
    // a display, so that --help, --version and a wrong argument are answered also without one
    // (for --help or --version it prints and returns 0, for a wrong argument it prints one line
    // to standard error and returns 2). Without a display to open the window on it says so in
    // one line and returns 1. Otherwise it makes the application and the window, which has slow
    // motion if the motion says so, opens it at its remembered or given zoom and pace and runs
    // until it is closed.
    template <typename Window>
    static int runDemo(int &argc, char **argv, const QString &name, Motion motion)
    {
        return runDemo(argc, argv, name, motion, [] { return std::make_unique<Window>(); });
    }
    static int runDemo(int &argc, char **argv, const QString &name, Motion motion,
                       const std::function<std::unique_ptr<Form>()> &makeWindow);

    // "宋体" falls back to a Song-style CJK font, "Times New Roman" to a metric-compatible serif.
    static void substituteFonts();

    // Qt's own texts from then on in the language of the locale, from Qt's translations; where
    // there is none for it (or none installed), Qt's English. Replaces the translation used
    // before, so a call with the system locale undoes any other. The demos' own texts are never
    // translated. True if Qt's texts are translated now; English needs no translation.
    bool useQtTranslation(const QLocale &locale);

private:
    int run(Form &window, const CommandLine &line);

    QTranslator qtTranslation_;
};

} // namespace forms
