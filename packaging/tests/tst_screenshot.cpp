// SPDX-License-Identifier: MIT
// The screenshot tool as the README runs it: one PNG per demo, of the window's client size,
// showing the window's back colour with its controls drawn on it.
#include "demotest.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>

// Runs the screenshot tool as a separate process and checks the pictures it leaves behind.
// initTestCase() runs it once, into a temporary folder that lives as long as the test object, and
// the rows of writesEachWindowAtItsClientSize() read their PNG files from there. When that first
// run fails, Qt Test skips the other functions. The call without a folder starts a process of its
// own.
class tst_Screenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesEachWindowAtItsClientSize_data();
    void writesEachWindowAtItsClientSize();
    void withoutAFolderItSaysHowToCallIt();

private:
    QTemporaryDir folder_;
};

void tst_Screenshot::initTestCase()
{
    QVERIFY(folder_.isValid());
    QProcess tool;
    // The subfolder does not exist yet; the tool has to make it.
    tool.start(QStringLiteral(DEMO_SCREENSHOT), {folder_.filePath(QStringLiteral("shots"))});
    QVERIFY2(tool.waitForFinished(120000), "the screenshot tool did not finish");
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
}

void tst_Screenshot::writesEachWindowAtItsClientSize_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QSize>("clientPixels");
    QTest::addColumn<QColor>("backColour");

    const QColor green(192, 255, 192);
    const QColor systemDefault = QApplication::palette().color(QPalette::Window);
    // At fifteen twips to a pixel, 6675 x 5190 gives 445 x 346.
    QTest::newRow("Brelvo, 6675 x 5190 twips on green") << "Brelvo" << QSize(445, 346) << green;
    QTest::newRow("Quintar, 7845 x 3900 twips on green") << "Quintar" << QSize(523, 260) << green;
    QTest::newRow("Mossan, 4680 x 3195 twips in default colours")
        << "Mossan" << QSize(312, 213) << systemDefault;
    QTest::newRow("Pelido, 3705 x 1455 twips in default colours")
        << "Pelido" << QSize(247, 97) << systemDefault;
}

void tst_Screenshot::writesEachWindowAtItsClientSize()
{
    QFETCH(QString, program);
    QFETCH(QSize, clientPixels);
    QFETCH(QColor, backColour);

    QImageReader reader(folder_.filePath(QStringLiteral("shots/") + program + ".png"));
    QCOMPARE(reader.format(), QByteArray("png"));
    // Dropping the alpha channel lets pixels compare equal to the opaque back colour. A null image
    // stays null, so the next check still catches a failed read.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The pictures hold device pixels: at a ratio of 2, Pelido's 247 x 97 is 494 x 194.
    QCOMPARE(image.size(), clientPixels * qApp->devicePixelRatio());

    // No control sits at the top-left corner in any of the windows.
    QCOMPARE(image.pixelColor(1, 1), backColour);
    // The controls cover more than a fiftieth of every window.
    int drawnOver = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawnOver += image.pixelColor(x, y) != backColour;
    }
    // Mossan at a ratio of 1 needs more than 312 * 213 / 50 = 1329 pixels.
    QVERIFY2(
        drawnOver > image.width() * image.height() / 50,
        qPrintable(QStringLiteral("only %1 pixels differ from the back colour").arg(drawnOver)));
}

void tst_Screenshot::withoutAFolderItSaysHowToCallIt()
{
    QProcess tool;
    tool.start(QStringLiteral(DEMO_SCREENSHOT), {});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardError().contains("usage: demo-screenshot OUTDIR"));
}

DEMO_TEST_MAIN(tst_Screenshot)
#include "tst_screenshot.moc"
