// SPDX-License-Identifier: MIT
#include "offscreenscreen.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cmath>

namespace forms {

void useProjectorSizedOffscreenScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    // The file is read when the application is made; it goes with the test process.
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder for the offscreen screen's configuration");
    bool number = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
    if (!number || factor <= 0)
        factor = 1.0;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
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
