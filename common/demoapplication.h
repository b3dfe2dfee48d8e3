// The application object of every demo: it makes the fonts the windows ask for available under
// their own names, gives every platform the same widget style, names the program for its
// settings, and runs a demo's window from the command line.
#pragma once

#include <QApplication>

namespace forms {

class Form;

class DemoApplication : public QApplication
{
    Q_OBJECT

public:
    // The name is the program's ("Brelvo"): its settings are kept under it.
    DemoApplication(int &argc, char **argv, const QString &name = QString());

    // "宋体" falls back to a Song-style CJK font, "Times New Roman" to a metric-compatible serif.
    static void substituteFonts();

    // Reads the command line; for --help or --version prints and returns 0, for a wrong argument
    // prints one line to standard error and returns 2, in either case without showing the
    // window. Otherwise opens the window at its remembered or given zoom and pace and runs until
    // it is closed.
    int run(Form &window);
};

} // namespace forms
