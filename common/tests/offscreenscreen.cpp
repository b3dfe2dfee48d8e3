// SPDX-License-Identifier: MIT
#include "offscreenscreen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cmath>

namespace forms {

void useProjectorSizedOffscreenScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
        // The file is read when the application is made; it goes with the test process. Qt splits
        // the platform's arguments at colons, so on Windows, where a full path begins with its
        // drive, the folder is one below the current folder and named relative to it.
#ifdef Q_OS_WIN
    static QTemporaryDir folder(QStringLiteral("offscreen-screen-XXXXXX"));
#else
    static QTemporaryDir folder;
#endif
    if (!folder.isValid())
        qFatal("no temporary folder for the offscreen screen's configuration");
    bool number = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
    if (!number || factor <= 0)
        factor = 1.0;
    QString path = folder.filePath(QStringLiteral("screen.json"));
#ifdef Q_OS_WIN
    path = QDir::current().relativeFilePath(path);
#endif
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral(R"({"screens": [{"name": "projector", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(std::lround(1920 * factor))
                   .arg(std::lround(1200 * factor))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace forms
