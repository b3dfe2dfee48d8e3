// SPDX-License-Identifier: MIT
// The benchmark as the README runs it: on a machine without a desktop it draws on Qt's offscreen
// platform by itself and says so first; a platform it is given is the one it names. Only its
// first line is read, then it is stopped: its timings are no business of a test.
#include "childenvironment.h"
#include "demotest.h"

#include <QProcess>

class BenchmarkTest : public QObject
{
    Q_OBJECT

private slots:
    void saysWhereItDraws_data();
    void saysWhereItDraws();
};

void BenchmarkTest::saysWhereItDraws_data()
{
    // What the benchmark's environment has of a display and a platform.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("no display and no platform named")
        << QStringList() << QStringLiteral("No display: drawing on Qt's offscreen platform");
    QTest::newRow("the offscreen platform named")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
        << QStringLiteral("Platform: offscreen");
}

void BenchmarkTest::saysWhereItDraws()
{
    QFETCH(QStringList, given);
    QFETCH(QString, firstLine);
    QProcess benchmark;
    benchmark.setProcessEnvironment(
        forms::childEnvironment({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, given));
    benchmark.start(QStringLiteral(DEMO_BENCHMARK), {});
    QVERIFY2(benchmark.waitForStarted(), qPrintable(benchmark.errorString()));
    while (!benchmark.canReadLine() && benchmark.waitForReadyRead(60000)) {
    }
    const QString printed = QString::fromUtf8(benchmark.readLine()).trimmed();
    benchmark.kill();
    benchmark.waitForFinished();
    QVERIFY2(!printed.isEmpty(), benchmark.readAllStandardError().constData());
    QCOMPARE(printed, firstLine);
}

DEMO_TEST_MAIN(BenchmarkTest)
#include "tst_benchmark.moc"
