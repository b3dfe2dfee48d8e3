// The application object of every demo: it makes the fonts the windows ask for available under
// their own names and gives every platform the same widget style.
#pragma once

#include <QApplication>

namespace forms {

class DemoApplication : public QApplication
{
    Q_OBJECT

public:
    DemoApplication(int &argc, char **argv);

    // "宋体" falls back to a Song-style CJK font, "Times New Roman" to a metric-compatible serif.
    static void substituteFonts();
};

} // namespace forms
