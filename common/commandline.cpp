// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "ladder.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace forms {

namespace {

// "a, b or c", "a, b and c".
QString listed(QStringList words, const QString &lastJoin)
{
    // Needs at least one word to take. A single word comes back alone, without a comma or
    // lastJoin.
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(QStringLiteral(", ")) + lastJoin + last;
}

// "100, 125, 150, 200, 250 or 300".
QString alternatives(const QList<int> &percents)
{
    QStringList words;
    for (const int percent : percents)
        words << QString::number(percent);
    return listed(words, QStringLiteral(" or "));
}

QString programName()
{
    return QCoreApplication::applicationName();
}

// Fills the output and returns the action, so that a caller sets both in one statement. The text
// has no line end; runDemo adds it when printing.
CommandLine::Action fail(QString &output, const QString &why)
{
    output = programName() + QStringLiteral(": ") + why;
    return CommandLine::Action::Fail;
}

// The options Qt's own application objects take and remove before a program sees its arguments
// ("-platform offscreen", "-reverse"), with one dash or two: the command line is read before
// there is such an object, so they are left to it here.
QStringList withoutQtOptions(const QStringList &arguments)
{
    // Names without their dashes. Each of these takes the argument after it as its value, so the
    // two are dropped together.
    static const QStringList withValue = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
        QStringLiteral("display"),         QStringLiteral("geometry"),
        QStringLiteral("title"),           QStringLiteral("name"),
        QStringLiteral("visual"),          QStringLiteral("style"),
        QStringLiteral("stylesheet")};
    // These stand alone: only the option itself is dropped, and the argument after it is looked at
    // in its own right.
    static const QStringList flags = {QStringLiteral("reverse"),     QStringLiteral("nograb"),
                                      QStringLiteral("dograb"),      QStringLiteral("sync"),
                                      QStringLiteral("widgetcount"), QStringLiteral("testability")};
    QStringList kept;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString &argument = arguments.at(at);
        QString name = argument;
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        // The program's path at 0 must stay, because the parser skips the first argument. A lone
        // "-", or a "--" cut to one dash above, is too short to name an option and stays as well.
        if (at == 0 || !name.startsWith(QLatin1Char('-')) || name.size() < 2) {
            kept << argument;
            continue;
        }
        name.remove(0, 1);
        // For "-platform offscreen" the index moves on to the value here and the loop's own step
        // passes it, so neither is kept. Without a following argument the name falls through to
        // the next test, which keeps it for the parser. Forms with the value attached, such as
        // "-style=fusion", are a single argument and are dropped there without a skip.
        if (withValue.contains(name) && at + 1 < arguments.size())
            ++at;
        else if (!flags.contains(name) && !name.startsWith(QLatin1String("style=")) &&
                 !name.startsWith(QLatin1String("qmljsdebugger=")))
            kept << argument;
    }
    return kept;
}

} // namespace

// Works through a chain of early returns, where the first case that applies decides: a parse
// error, help, version, a stray argument, then a zoom or pace that is no step of its ladder. So
// --help beside a wrong zoom value still shows the help, but beside an unknown option it fails.
// The application's name and version must be set before the call, as the output quotes them.
CommandLine CommandLine::parse(const QStringList &arguments, bool withPace,
                               const QString &description)
{
    CommandLine line;
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Open at this zoom: %1 percent.").arg(alternatives(ZoomSteps.percents())),
        QStringLiteral("PERCENT"));
    const QCommandLineOption pace(
        QStringLiteral("pace"),
        QStringLiteral("Run at this pace: %1 percent.").arg(alternatives(PaceSteps.percents())),
        QStringLiteral("PERCENT"));
    const QCommandLineOption fullScreen(
        QStringLiteral("fullscreen"),
        QStringLiteral("Open in full screen, the demo as large as the screen allows."));
    const QCommandLineOption reset(QStringLiteral("reset"),
                                   QStringLiteral("Forget the remembered zoom and pace first."));
    parser.addOption(zoom);
    // Where there is no slow motion the parser never learns of --pace, so giving it fails as an
    // unknown option, and the list of options below leaves it out too.
    if (withPace)
        parser.addOption(pace);
    parser.addOption(fullScreen);
    parser.addOption(reset);

    QStringList known = {QStringLiteral("--help"), QStringLiteral("--version"),
                         QStringLiteral("--zoom PERCENT")};
    if (withPace)
        known << QStringLiteral("--pace PERCENT");
    known << QStringLiteral("--fullscreen") << QStringLiteral("--reset");
    const QString options =
        QStringLiteral("the options are ") + listed(known, QStringLiteral(" and "));

    // parse() only records what it finds, where process() would print and end the program itself;
    // that leaves help, version and errors to be returned as actions.
    if (!parser.parse(withoutQtOptions(arguments))) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The parser gives unknown names without dashes, so they are put back by length: "x"
            // is shown as "-x", "slow" as "--slow".
            const QString dashes =
                unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            line.action_ = fail(
                line.output_,
                QStringLiteral("unknown option %1%2; %3").arg(dashes, unknown.first(), options));
        } else {
            // The only other failure: an option that takes a value given none.
            line.action_ =
                fail(line.output_,
                     QStringLiteral("%1 needs a value; %2").arg(arguments.last(), options));
        }
        return line;
    }
    if (parser.isSet(help)) {
        line.action_ = Action::ShowHelp;
        line.output_ = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action_ = Action::ShowVersion;
        // The line end belongs to the text here, since runDemo prints version and help output as
        // it stands.
        line.output_ =
            programName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() + '\n';
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action_ = fail(line.output_, QStringLiteral("unexpected argument %1; %2")
                                              .arg(parser.positionalArguments().first(), options));
        return line;
    }

    // A percentage of the ladder, or why not.
    const auto step = [&](const QCommandLineOption &option, const Ladder &ladder,
                          std::optional<double> &value) {
        // If the option is given more than once, the parser returns the last value.
        const QString text = parser.value(option);
        value = ladder.stepOfText(text);
        if (!value) {
            line.action_ = fail(line.output_, QStringLiteral("--%1 takes %2, not %3")
                                                  .arg(option.names().first(),
                                                       alternatives(ladder.percents()), text));
        }
        // False tells the caller to return the line at once, with its action already set to Fail.
        return value.has_value();
    };
    // An option not given leaves its value empty, which the session takes to mean that the
    // remembered one holds.
    if (parser.isSet(zoom) && !step(zoom, ZoomSteps, line.zoom_))
        return line;
    // withPace comes first because the parser may only be asked about options it was given.
    if (withPace && parser.isSet(pace) && !step(pace, PaceSteps, line.pace_))
        return line;
    // Reached only when nothing above returned, so action_ still has its initial Run.
    line.reset_ = parser.isSet(reset);
    line.fullScreen_ = parser.isSet(fullScreen);
    return line;
}

} // namespace forms
