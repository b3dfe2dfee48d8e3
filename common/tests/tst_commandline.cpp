// SPDX-License-Identifier: MIT
// A demo's command line: the zoom and pace it may name, --reset, --help and --version, and the
// one line a wrong argument gets, naming what is allowed.
#include "commandline.h"
#include "demotest.h"

using forms::CommandLine;

// Feeds argument lists to CommandLine::parse() and checks the object it returns: an action, the
// text to print and the values found. Good arguments give Run with no output, wrong ones give Fail
// with one line and no values, and --help and --version each have an action of their own. Most
// tests are tables that go through the parse() helper, whose withPace flag says whether the window
// has slow motion. That flag decides both whether --pace is accepted and whether the texts mention
// it.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The end of a message must match word for word, so a new option has to be added to both lists.
// This one is for withPace true, the next for false.
const QString AllOptions = QStringLiteral(
    "the options are --help, --version, --zoom PERCENT, --pace PERCENT, --fullscreen and --reset");
const QString OptionsWithoutPace =
    QStringLiteral("the options are --help, --version, --zoom PERCENT, --fullscreen and --reset");

// Puts the program's path in front, as in a real argument list. The first entry is not taken for
// an argument: with nothing after it the result is Run, while a lone "200" after it is refused.
CommandLine parse(const QStringList &arguments, bool withPace)
{
    return CommandLine::parse(QStringList{QStringLiteral("/usr/bin/Brelvo")} + arguments, withPace);
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goodArguments_data();
    void goodArguments();
    void wrongArgumentsGetOneLine_data();
    void wrongArgumentsGetOneLine();
    void helpNamesTheOptions_data();
    void helpNamesTheOptions();
    void versionNamesTheProgram();
    void fullScreenIsAsked_data();
    void fullScreenIsAsked();
    void helpOpensWithTheDescription();
};

void CommandLineTest::initTestCase()
{
    // The expected messages and the version text begin with this name, so it is set once before
    // the first test runs.
    QCoreApplication::setApplicationName(QStringLiteral("Brelvo"));
}

void CommandLineTest::goodArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withPace");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pace");
    QTest::addColumn<bool>("reset");
    // 0 stands for "not given".
    QTest::newRow("nothing") << QStringList{} << true << 0.0 << 0.0 << false;
    // Percentages are typed, factors come back: 200 becomes 2.0, and --pace 50 becomes 0.5.
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << true << 2.0 << 0.0 << false;
    // The value may also follow an equals sign. This row also shows that --zoom doesn't depend on
    // withPace.
    QTest::newRow("--zoom=125") << QStringList{"--zoom=125"} << false << 1.25 << 0.0 << false;
    QTest::newRow("--zoom 100") << QStringList{"--zoom", "100"} << false << 1.0 << 0.0 << false;
    QTest::newRow("--pace 50") << QStringList{"--pace", "50"} << true << 0.0 << 0.5 << false;
    QTest::newRow("--pace 25 --zoom 300 --reset")
        << QStringList{"--pace", "25", "--zoom", "300", "--reset"} << true << 3.0 << 0.25 << true;
    QTest::newRow("--reset alone") << QStringList{"--reset"} << false << 0.0 << 0.0 << true;
    // Qt's option takes a value of its own. If "offscreen" were not passed over together with
    // -platform, it would be refused as an unexpected argument, as "200" is further down.
    QTest::newRow("Qt's own -platform offscreen is Qt's")
        << QStringList{"-platform", "offscreen", "--zoom", "200"} << true << 2.0 << 0.0 << false;
    QTest::newRow("Qt's own --reverse and -style=fusion are Qt's")
        << QStringList{"--reverse", "-style=fusion", "--reset"} << false << 0.0 << 0.0 << true;
    // Giving an option twice is no error: 150 is replaced by 250, which gives 2.5.
    QTest::newRow("the last --zoom counts")
        << QStringList{"--zoom", "150", "--zoom", "250"} << false << 2.5 << 0.0 << false;
}

void CommandLineTest::goodArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withPace);
    QFETCH(double, zoom);
    QFETCH(double, pace);
    QFETCH(bool, reset);
    const CommandLine line = parse(arguments, withPace);
    QCOMPARE(line.action(), CommandLine::Action::Run);
    QCOMPARE(line.output(), QString());
    // An absent value becomes 0.0, which lets one column hold both cases. No allowed value can be
    // mistaken for it, as the smallest zoom is 1.0 and the smallest pace 0.25.
    QCOMPARE(line.zoom().value_or(0.0), zoom);
    QCOMPARE(line.pace().value_or(0.0), pace);
    QCOMPARE(line.reset(), reset);
}

void CommandLineTest::wrongArgumentsGetOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withPace");
    QTest::addColumn<QString>("line");
    // Each zoom row adds the argument just as it was typed, so "1.5" is quoted back as "1.5" and
    // not as a rounded or converted number.
    const QString zoomTakes =
        QStringLiteral("Brelvo: --zoom takes 100, 125, 150, 200, 250 or 300, not ");
    QTest::newRow("zoom between steps")
        << QStringList{"--zoom", "175"} << true << zoomTakes + "175";
    QTest::newRow("zoom not a number") << QStringList{"--zoom", "abc"} << true << zoomTakes + "abc";
    QTest::newRow("zoom far too large")
        << QStringList{"--zoom", "9999"} << true << zoomTakes + "9999";
    // Written with an equals sign so that -2 is the value of --zoom and not a separate argument
    // that looks like an option.
    QTest::newRow("zoom negative") << QStringList{"--zoom=-2"} << true << zoomTakes + "-2";
    QTest::newRow("zoom as a fraction")
        << QStringList{"--zoom", "1.5"} << true << zoomTakes + "1.5";
    QTest::newRow("pace of a third")
        << QStringList{"--pace", "33"} << true
        << QStringLiteral("Brelvo: --pace takes 25, 50 or 100, not 33");
    // The same --pace 50 is good when withPace is true. Here it is refused as unknown, not as a
    // wrong value, and the list of options leaves it out too.
    QTest::newRow("pace where there is no slow motion")
        << QStringList{"--pace", "50"} << false
        << QStringLiteral("Brelvo: unknown option --pace; ") + OptionsWithoutPace;
    QTest::newRow("unknown option")
        << QStringList{"--fast"} << true
        << QStringLiteral("Brelvo: unknown option --fast; ") + AllOptions;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << true << QStringLiteral("Brelvo: unknown option -x; ") + AllOptions;
    // The option is the last argument, so there is nothing left to take as its value.
    QTest::newRow("zoom without its value")
        << QStringList{"--zoom"} << true
        << QStringLiteral("Brelvo: --zoom needs a value; ") + AllOptions;
    QTest::newRow("an argument that is no option")
        << QStringList{"200"} << false
        << QStringLiteral("Brelvo: unexpected argument 200; ") + OptionsWithoutPace;
}

void CommandLineTest::wrongArgumentsGetOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withPace);
    QFETCH(QString, line);
    const CommandLine parsed = parse(arguments, withPace);
    QCOMPARE(parsed.action(), CommandLine::Action::Fail);
    QCOMPARE(parsed.output(), line);
    // A failed parse hands out no values, so a caller can't pick up a zoom from a line that was
    // refused.
    QVERIFY(!parsed.zoom());
    QVERIFY(!parsed.pace());
}

void CommandLineTest::helpNamesTheOptions_data()
{
    QTest::addColumn<bool>("withPace");
    QTest::newRow("with slow motion") << true;
    QTest::newRow("without slow motion") << false;
}

void CommandLineTest::helpNamesTheOptions()
{
    QFETCH(bool, withPace);
    const CommandLine line = parse({QStringLiteral("--help")}, withPace);
    QCOMPARE(line.action(), CommandLine::Action::ShowHelp);
    // The option's name doubles as the failure message, which tells which of the five is missing
    // from the help.
    for (const char *option :
         {"--help", "--version", "--zoom <PERCENT>", "--fullscreen", "--reset"})
        QVERIFY2(line.output().contains(QLatin1String(option)), option);
    // Compared with withPace instead of just being verified, so the test fails both when --pace is
    // missing and when it is offered to a window without slow motion.
    QCOMPARE(line.output().contains(QStringLiteral("--pace <PERCENT>")), withPace);
}

void CommandLineTest::versionNamesTheProgram()
{
    const CommandLine line = parse({QStringLiteral("--version")}, true);
    QCOMPARE(line.action(), CommandLine::Action::ShowVersion);
    // The version text ends with a newline of its own, unlike the one-line messages for wrong
    // arguments, which are expected without one.
    QCOMPARE(line.output(),
             QStringLiteral("Brelvo ") + QCoreApplication::applicationVersion() + '\n');
    // With an empty version the comparison above would still hold, with nothing after the name.
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
}

void CommandLineTest::fullScreenIsAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("--fullscreen") << QStringList{"--fullscreen"} << true;
    QTest::newRow("--fullscreen with a zoom")
        << QStringList{"--zoom", "200", "--fullscreen"} << true;
}

void CommandLineTest::fullScreenIsAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fullScreen);
    const CommandLine line = parse(arguments, true);
    QCOMPARE(line.action(), CommandLine::Action::Run);
    QCOMPARE(line.fullScreen(), fullScreen);
}

void CommandLineTest::helpOpensWithTheDescription()
{
    const QString description = QStringLiteral("用流程图演示双分支选择结构");
    const CommandLine line = CommandLine::parse(
        {QStringLiteral("/usr/bin/Brelvo"), QStringLiteral("--help")}, true, description);
    const QStringList lines = line.output().split('\n');
    // Has to come before the calls to at(), which need a valid index. QVERIFY leaves the test when
    // it fails, so they are not reached with too few lines.
    QVERIFY(lines.size() > 2);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("Usage: ")), qPrintable(lines.at(0)));
    // The description is the line straight after the usage line, with no blank line between them.
    QCOMPARE(lines.at(1), description);
}

DEMO_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
