// SPDX-License-Identifier: MIT
// A dock of the window-manager tests, as a classroom desktop's panel: a strip along the bottom
// or the top of the screen that the window manager keeps free of windows, through the strut the
// strip asks for on its X window (_NET_WM_STRUT_PARTIAL, set with xprop). Runs until it is ended.
// usage: demo-dock bottom|top HEIGHT
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

namespace {

bool setProperty(WId window, const QString &name, const QString &format, const QString &value)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("-f"), name, format,
                 QStringLiteral("-set"), name, value});
    return xprop.waitForFinished(10000) && xprop.exitStatus() == QProcess::NormalExit &&
           xprop.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool number = false;
    const int height = arguments.value(2).toInt(&number);
    const bool top = arguments.value(1) == QLatin1String("top");
    if (arguments.size() != 3 || !number || height <= 0 ||
        (!top && arguments.value(1) != QLatin1String("bottom"))) {
        QTextStream(stderr) << "usage: demo-dock bottom|top HEIGHT\n";
        return 2;
    }

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget strip(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    strip.setWindowTitle(QStringLiteral("demo-dock"));
    strip.setPalette(QPalette(QColor(40, 40, 40)));
    strip.setAutoFillBackground(true);
    strip.setGeometry(screen.x(), top ? screen.y() : screen.bottom() + 1 - height, screen.width(),
                      height);
    const WId window = strip.winId();
    // A dock's type before it is mapped, so that the window manager neither frames nor places it.
    if (!setProperty(window, QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("32a"),
                     QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK"))) {
        QTextStream(stderr) << "demo-dock: xprop could not set the window type\n";
        return 1;
    }
    // left, right, top, bottom, then the start and end of each edge's strip.
    const QString last = QString::number(screen.width() - 1);
    const QString strut = top ? QStringLiteral("0,0,%1,0,0,0,0,0,0,%2,0,0").arg(height).arg(last)
                              : QStringLiteral("0,0,0,%1,0,0,0,0,0,0,0,%2").arg(height).arg(last);
    if (!setProperty(window, QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
                     strut)) {
        QTextStream(stderr) << "demo-dock: xprop could not set the strut\n";
        return 1;
    }
    strip.show();
    return app.exec();
}
