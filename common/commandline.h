// SPDX-License-Identifier: MIT
// What a demo's command line asks for: --help, --version, --zoom PERCENT, --pace PERCENT (only
// for a demo with slow motion), --fullscreen and --reset. Parsed with QCommandLineParser; an error
// is worded here in one line that names what is allowed, since Qt's own handling would not.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace forms {

class CommandLine
{
public:
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    // The arguments as QCoreApplication::arguments() gives them, the program's path first; the
    // description is the first line of the help after its usage line.
    static CommandLine parse(const QStringList &arguments, bool withPace,
                             const QString &description = QString());

    Action action() const { return action_; }
    // The help text, the version line or the error line, as the action asks.
    QString output() const { return output_; }

    bool reset() const { return reset_; }
    bool fullScreen() const { return fullScreen_; }
    std::optional<double> zoom() const { return zoom_; }
    std::optional<double> pace() const { return pace_; }

private:
    Action action_ = Action::Run;
    QString output_;
    bool reset_ = false;
    bool fullScreen_ = false;
    std::optional<double> zoom_;
    std::optional<double> pace_;
};

} // namespace forms
