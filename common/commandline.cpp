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

CommandLine::Action fail(QString &output, const QString &why)
{
    output = programName() + QStringLiteral(": ") + why;
    return CommandLine::Action::Fail;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments, bool withPace)
{
    CommandLine line;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A classroom demo."));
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
    const QCommandLineOption reset(QStringLiteral("reset"),
                                   QStringLiteral("Forget the remembered zoom and pace first."));
    parser.addOption(zoom);
    if (withPace)
        parser.addOption(pace);
    parser.addOption(reset);

    QStringList known = {QStringLiteral("--help"), QStringLiteral("--version"),
                         QStringLiteral("--zoom PERCENT")};
    if (withPace)
        known << QStringLiteral("--pace PERCENT");
    known << QStringLiteral("--reset");
    const QString options =
        QStringLiteral("the options are ") + listed(known, QStringLiteral(" and "));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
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
        const QString text = parser.value(option);
        value = ladder.stepOfText(text);
        if (!value) {
            line.action_ = fail(line.output_, QStringLiteral("--%1 takes %2, not %3")
                                                  .arg(option.names().first(),
                                                       alternatives(ladder.percents()), text));
        }
        return value.has_value();
    };
    if (parser.isSet(zoom) && !step(zoom, ZoomSteps, line.zoom_))
        return line;
    if (withPace && parser.isSet(pace) && !step(pace, PaceSteps, line.pace_))
        return line;
    line.reset_ = parser.isSet(reset);
    return line;
}

} // namespace forms
