// SPDX-License-Identifier: MIT
// The four programs' command line where there is no display at all (a terminal over ssh, a
// package's smoke test): --help and --version answer, a wrong value gets its one line, and a plain
// start says in one line that there is no display to open the window on. Never a signal.
#include "childenvironment.h"
#include "demotest.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The Comment of the program's menu entry: the line --help describes it with.
QString menuEntryComment(const QString &program)
{
    QFile entry(QStringLiteral(PACKAGING_DIR "/desktop/%1.desktop").arg(program));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QRegularExpression comment(QStringLiteral("^Comment=(.*)$"),
                                     QRegularExpression::MultilineOption);
    return comment.match(QString::fromUtf8(entry.readAll())).captured(1);
}

} // namespace

class NoDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void NoDisplayTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Whole standard output and standard error, as patterns.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    for (const QString program : {"Brelvo", "Quintar", "Mossan", "Pelido"}) {
        const QString comment = QRegularExpression::escape(menuEntryComment(program));
        QTest::addRow("%s --help", qPrintable(program))
            << program << QStringList{"--help"} << 0
            << "^Usage: \\S*" + program + " \\[options\\]\\n" + comment +
                   "\\n\\nOptions:\\n(.|\\n)*--zoom <PERCENT>(.|\\n)*--fullscreen(.|\\n)*$"
            << "^$";
        QTest::addRow("%s --version", qPrintable(program))
            << program << QStringList{"--version"} << 0 << "^" + program + " \\d+\\.\\d+\\.\\d+\\n$"
            << "^$";
        QTest::addRow("%s --zoom 175", qPrintable(program))
            << program << QStringList{"--zoom", "175"} << 2 << "^$"
            << "^" + program + ": --zoom takes 100, 125, 150, 200, 250 or 300, not 175\\n$";
        QTest::addRow("%s without arguments", qPrintable(program))
            << program << QStringList{} << 1 << "^$"
            << "^" + program + ": there is no display to open the window on\\n$";
    }
    QTest::newRow("Quintar --pace 33") << "Quintar" << QStringList{"--pace", "33"} << 2 << "^$"
                                       << "^Quintar: --pace takes 25, 50 or 100, not 33\\n$";
    QTest::newRow("Mossan --pace 50, a demo without slow motion")
        << "Mossan" << QStringList{"--pace", "50"} << 2 << "^$"
        << "^Mossan: unknown option --pace; the options are --help, --version, --zoom PERCENT, "
           "--fullscreen and --reset\\n$";
}

void NoDisplayTest::answersWithoutADisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    QProcess run;
    run.setProcessEnvironment(forms::childEnvironment(
        {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {"XDG_CONFIG_HOME=" + settings.path()}));
    run.start(QStringLiteral(DEMO_BIN_DIR "/") + program, arguments);
    QVERIFY2(run.waitForFinished(20000), "the program did not end");
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), status);
    const QString shown = QString::fromUtf8(run.readAllStandardOutput());
    const QString said = QString::fromUtf8(run.readAllStandardError());
    QVERIFY2(QRegularExpression(output).match(shown).hasMatch(), qPrintable(shown));
    QVERIFY2(QRegularExpression(errors).match(said).hasMatch(), qPrintable(said));
}

DEMO_TEST_MAIN(NoDisplayTest)
#include "tst_nodisplay.moc"
