// SPDX-License-Identifier: MIT
// Renders each demo window as it opens to a PNG of its client area, for the README:
// `demo-screenshot OUTDIR` writes Brelvo.png, Quintar.png, Mossan.png and Pelido.png.
// It needs no display: without QT_QPA_PLATFORM it draws on Qt's offscreen platform.
#include "demoapplication.h"
#include "flowchartwindow.h"
#include "movingcaptionwindow.h"
#include "notationwindow.h"
#include "tracewindow.h"

#include <QDir>
#include <QPixmap>
#include <QTextStream>

#include <memory>

namespace {

struct Screenshot
{
    const char *program;
    std::unique_ptr<forms::Form> (*makeWindow)();
};

template <class Window> std::unique_ptr<forms::Form> makeWindow()
{
    return std::make_unique<Window>();
}

const Screenshot screenshots[] = {
    {"Brelvo", makeWindow<FlowchartWindow>},
    {"Quintar", makeWindow<TraceWindow>},
    {"Mossan", makeWindow<NotationWindow>},
    {"Pelido", makeWindow<MovingCaptionWindow>},
};

bool saveScreenshot(const Screenshot &screenshot, const QDir &folder)
{
    const std::unique_ptr<forms::Form> window = screenshot.makeWindow();
    window->show();
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(screenshot.program) + ".png");
    const bool saved = window->grab().save(path, "PNG");
    window->close();
    if (!saved) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::DemoApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: demo-screenshot OUTDIR\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot make the folder " << folder.path() << '\n';
        return 1;
    }
    bool allSaved = true;
    for (const Screenshot &screenshot : screenshots)
        allSaved = saveScreenshot(screenshot, folder) && allSaved;
    return allSaved ? 0 : 1;
}
