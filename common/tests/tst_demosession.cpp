// SPDX-License-Identifier: MIT
// What a demo remembers between runs and how it opens: the zoom and pace kept per user, files
// that are missing or garbled, the command line's values and --reset, and a window too large for
// the screen at the remembered zoom.
#include "commandline.h"
#include "demosession.h"
#include "demosettings.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "screenfit.h"
#include "slowmotionform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace forms;

namespace {

// Runs the whole way from a settings file and a command line to an open window, then looks at the
// window's zoom and pace and at what the file holds. init() points QSettings at a fresh folder
// before each test, so it has to come before any DemoSettings is made. A test may write the file
// first, with remember() or writeSettingsFile(), and then makes a Run, which opens its window at
// once. A new DemoSettings or QSettings afterwards shows what would be found by the next run.
CommandLine commandLine(const QStringList &arguments)
{
    return CommandLine::parse(QStringList{QStringLiteral("Brelvo")} + arguments, true);
}

// A window and the run that opened it, as a program makes them.
struct Run
{
    // Opens the window as part of being made, so a file that the run is meant to read must be
    // written before this.
    explicit Run(const QStringList &arguments = {})
        : session(window, settings)
    {
        session.open(commandLine(arguments));
    }

    // The order of these three matters: members are made from top to bottom, and the session is
    // given the other two. It is also the first to go when the run ends.
    SlowMotionForm window;
    DemoSettings settings;
    DemoSession session;
};

} // namespace

class DemoSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void zoomAndPaceAreRememberedBetweenRuns();
    void missingFileMeansTheDefaults();
    void missingOrGarbledValuesMeanTheDefaults_data();
    void missingOrGarbledValuesMeanTheDefaults();
    void garbledFileIsWrittenAnewAtTheNextChange();
    void commandLineValuesAreRemembered_data();
    void commandLineValuesAreRemembered();
    void windowWithoutSlowMotionKeepsItsPace();
    void windowTooLargeOpensSmallerAndKeepsTheRememberedZoom();
    void largestZoomThatFits_data();
    void largestZoomThatFits();

private:
    QString settingsFile() const { return QSettings().fileName(); }
    void writeSettingsFile(const QByteArray &content);
    void remember(int zoomPercent, int pacePercent);

    // Replacing the folder in init() deletes the one before it together with its settings file.
    std::unique_ptr<QTemporaryDir> folder_;
};

void DemoSessionTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Brelvo"));
}

// A folder of its own for each test's settings, so no test sees another's file.
void DemoSessionTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // Holds only for settings objects made after it, and only for the ini format and the user's
    // scope.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_->path());
    // Stops the test if the settings would land anywhere else, for example because the default
    // format is not ini. Otherwise the tests could write to the real settings of whoever runs
    // them.
    QVERIFY(settingsFile().startsWith(folder_->path()));
}

void DemoSessionTest::writeSettingsFile(const QByteArray &content)
{
    // The folder is new and empty, and opening a QFile for writing doesn't create missing
    // directories.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

void DemoSessionTest::remember(int zoomPercent, int pacePercent)
{
    writeSettingsFile(QStringLiteral("[General]\nzoom=%1\npace=%2\n")
                          .arg(zoomPercent)
                          .arg(pacePercent)
                          .toLatin1());
}

void DemoSessionTest::zoomAndPaceAreRememberedBetweenRuns()
{
    {
        Run first;
        QVERIFY(QTest::qWaitForWindowExposed(&first.window));
        QCOMPARE(first.window.zoom(), 1.0);
        // Two steps up from 100 %: 125 %, then 150 %, which is the 1.5 expected below.
        QVERIFY(pressZoomKey(first.window, Qt::Key_Plus, 2));
        QVERIFY(activateAndWait(first.window));
        QTest::keyClick(&first.window, Qt::Key_BracketLeft, Qt::ControlModifier);
        QCOMPARE(first.window.pace(), 0.5);
    }
    // Saved when made: the file already holds both.
    QCOMPARE(DemoSettings().zoom().value_or(0), 1.5);
    QCOMPARE(DemoSettings().pace().value_or(0), 0.5);

    Run second;
    QCOMPARE(second.window.zoom(), 1.5);
    QCOMPARE(second.window.pace(), 0.5);
    QCOMPARE(second.window.windowTitle(), QStringLiteral("动画 — 慢放 50%"));
}

void DemoSessionTest::missingOrGarbledValuesMeanTheDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pace");
    QTest::newRow("empty file") << QByteArray("") << 1.0 << 1.0;
    QTest::newRow("both remembered") << QByteArray("[General]\nzoom=150\npace=25\n") << 1.5 << 0.25;
    // Each value falls back on its own: the unreadable zoom becomes 1.0, while the pace of 50
    // beside it still counts.
    QTest::newRow("zoom abc") << QByteArray("[General]\nzoom=abc\npace=50\n") << 1.0 << 0.5;
    QTest::newRow("zoom 9999") << QByteArray("[General]\nzoom=9999\n") << 1.0 << 1.0;
    QTest::newRow("zoom -2") << QByteArray("[General]\nzoom=-2\n") << 1.0 << 1.0;
    QTest::newRow("pace 33") << QByteArray("[General]\nzoom=200\npace=33\n") << 2.0 << 1.0;
    // The file holds percentages, so 0.5 is not taken as half speed. It is no allowed pace and
    // gives the default.
    QTest::newRow("pace as a fraction") << QByteArray("[General]\npace=0.5\n") << 1.0 << 1.0;
    // The length is passed because the content starts with a zero byte, where a QByteArray made
    // from the plain literal would already end.
    QTest::newRow("not a settings file at all")
        << QByteArray("\x00\xff\xfe[[[=\x01\n\x7f", 11) << 1.0 << 1.0;
    // What stands before the damage is kept: the zoom of 125 is read, and the empty pace after it
    // gives the default.
    QTest::newRow("a broken section after the zoom")
        << QByteArray("[General]\nzoom=125\n[broken\npace=\n") << 1.25 << 1.0;
}

// Never a crash and never a refusal to start: a value that cannot be read is the default.
void DemoSessionTest::missingOrGarbledValuesMeanTheDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(double, zoom);
    QFETCH(double, pace);
    writeSettingsFile(content);
    Run run;
    QCOMPARE(run.window.zoom(), zoom);
    QCOMPARE(run.window.pace(), pace);
    QVERIFY(run.window.isVisible());
}

void DemoSessionTest::missingFileMeansTheDefaults()
{
    QVERIFY(!QFile::exists(settingsFile()));
    Run run;
    QCOMPARE(run.window.zoom(), 1.0);
    QCOMPARE(run.window.pace(), 1.0);
    QCOMPARE(run.window.windowTitle(), QStringLiteral("动画"));
    // Opening with the defaults writes nothing. A file comes only with a value to remember.
    QVERIFY(!QFile::exists(settingsFile()));
}

void DemoSessionTest::garbledFileIsWrittenAnewAtTheNextChange()
{
    writeSettingsFile(QByteArray("\x00\xff\xfe[[[=\x01\n", 10));
    {
        // The run ends with this block, so the file is read below only when the window and its
        // settings are gone.
        Run run;
        run.window.zoomIn();
    }
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("zoom=125"), qPrintable(settingsFile()));
    QCOMPARE(DemoSettings().zoom().value_or(0), 1.25);
}

void DemoSessionTest::commandLineValuesAreRemembered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pace");
    // The keys left in the file after opening, sorted and joined with spaces. It tells a value
    // that was removed from one stored as its default.
    QTest::addColumn<QString>("file");
    // Each run starts from a remembered zoom of 150 % and pace of 50 %.
    QTest::newRow("nothing given") << QStringList{} << 1.5 << 0.5 << "pace=50 zoom=150";
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << 2.0 << 0.5 << "pace=50 zoom=200";
    QTest::newRow("--pace 25") << QStringList{"--pace", "25"} << 1.5 << 0.25 << "pace=25 zoom=150";
    QTest::newRow("--reset") << QStringList{"--reset"} << 1.0 << 1.0 << "";
    // The order on the command line doesn't count. The reset clears both values first, then the
    // zoom of 125 is applied and stored, and the pace stays at its default and out of the file.
    QTest::newRow("--reset comes before --zoom")
        << QStringList{"--zoom", "125", "--reset"} << 1.25 << 1.0 << "zoom=125";
}

void DemoSessionTest::commandLineValuesAreRemembered()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, zoom);
    QFETCH(double, pace);
    QFETCH(QString, file);
    remember(150, 50);
    Run run(arguments);
    QCOMPARE(run.window.zoom(), zoom);
    QCOMPARE(run.window.pace(), pace);

    QSettings settings;
    QStringList remembered;
    for (const QString &key : settings.allKeys())
        remembered << key + '=' + settings.value(key).toString();
    // Sorted here so that the expected text doesn't depend on the order in which QSettings lists
    // its keys.
    remembered.sort();
    QCOMPARE(remembered.join(' '), file);
}

void DemoSessionTest::windowWithoutSlowMotionKeepsItsPace()
{
    remember(125, 25);
    Form window(QStringLiteral("Mossan"), QSize(1500, 1200));
    DemoSettings settings;
    DemoSession session(window, settings);
    session.open(commandLine({}));
    QCOMPARE(window.zoom(), 1.25);
    // The remembered pace of 25 has no effect on a plain Form, though the zoom from the same file
    // does.
    QCOMPARE(window.pace(), 1.0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Mossan"));
    // Asking for slow motion directly changes nothing either.
    window.slowDown();
    QCOMPARE(window.pace(), 1.0);
}

// Far larger than any screen the tests run on at more than 100 %.
void DemoSessionTest::windowTooLargeOpensSmallerAndKeepsTheRememberedZoom()
{
    remember(300, 100);
    Form window(QStringLiteral("大"), QSize(45000, 30000));
    // The test needs a screen on which 125 % can't fit. 45000 twips are 3000 pixels at 100 %, and
    // so 3750 at 125 %, which leaves 100 % as the only choice.
    QVERIFY(window.screen()->availableGeometry().width() < 3000 * 1.25);
    DemoSettings settings;
    DemoSession session(window, settings);
    session.open(commandLine({}));
    QCOMPARE(window.zoom(), 1.0);
    // Opening smaller is not a choice by the user, so the file keeps 300 % for a larger screen.
    QCOMPARE(DemoSettings().zoom().value_or(0), 3.0);
}

void DemoSessionTest::largestZoomThatFits_data()
{
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("zoom");
    // The flowchart window: 445 x 346 pixels at 100 %.
    const QSize flowchart(6675, 5190);
    QTest::newRow("300 % on a large screen") << flowchart << 3.0 << QSize(1920, 1050) << 3.0;
    // At 300 % the window would be 1038 pixels high, more than 740. At 200 % it is 890 x 692 and
    // fits.
    QTest::newRow("300 % on a laptop: 200 %") << flowchart << 3.0 << QSize(1366, 740) << 2.0;
    // Twice 346 is 692, so a window that fills the height exactly still counts as fitting.
    QTest::newRow("exactly the height at 200 %") << flowchart << 3.0 << QSize(1366, 692) << 2.0;
    QTest::newRow("one pixel short at 200 %") << flowchart << 3.0 << QSize(1366, 691) << 1.5;
    // Here the width decides: 445 times 1.5 is 667.5, half a pixel more than there is, so the zoom
    // drops to 125 %.
    QTest::newRow("too narrow at 150 %") << flowchart << 2.0 << QSize(667, 1000) << 1.25;
    QTest::newRow("never above the wanted zoom") << flowchart << 1.5 << QSize(4000, 3000) << 1.5;
    // 100 % is the lowest step and is returned even though 445 x 346 is larger than the space.
    QTest::newRow("nothing fits: 100 %") << flowchart << 3.0 << QSize(300, 200) << 1.0;
}

void DemoSessionTest::largestZoomThatFits()
{
    QFETCH(QSize, clientTwips);
    QFETCH(double, wanted);
    QFETCH(QSize, available);
    QFETCH(double, zoom);
    QCOMPARE(ScreenFit::largestZoom(clientTwips, wanted, available), zoom);
}

DEMO_TEST_MAIN(DemoSessionTest)
#include "tst_demosession.moc"
