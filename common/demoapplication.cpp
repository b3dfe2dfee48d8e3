// SPDX-License-Identifier: MIT
#include "demoapplication.h"

#include "commandline.h"
#include "demosession.h"
#include "demosettings.h"
#include "form.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <windows.h>

#include <timeapi.h>
#endif

namespace forms {

DemoApplication::DemoApplication(int &argc, char **argv, const QString &name)
    : QApplication(argc, argv)
{
#ifdef Q_OS_WIN
    // Windows wakes sleeping threads and timers every 15.6 ms unless a program asks for finer
    // waits; the paced delay's short sleeps and Qt's precise timers need the millisecond.
    timeBeginPeriod(1);
#endif
    setOrganizationName(QStringLiteral("classroom-demos"));
    if (!name.isEmpty())
        setApplicationName(name);
    setApplicationVersion(QStringLiteral(DEMOS_VERSION));
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    substituteFonts();
    useQtTranslation(QLocale::system());
}

DemoApplication::~DemoApplication()
{
#ifdef Q_OS_WIN
    timeEndPeriod(1);
#endif
}

int DemoApplication::run(Form &window)
{
    const CommandLine line = CommandLine::parse(arguments(), window.hasSlowMotion());
    switch (line.action()) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        QTextStream(stdout) << line.output();
        return 0;
    case CommandLine::Action::Fail:
        QTextStream(stderr) << line.output() << '\n';
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    DemoSettings settings;
    DemoSession session(window, settings);
    session.open(line);
    return exec();
}

void DemoApplication::substituteFonts()
{
    const QString song = QStringLiteral("宋体");
    if (!QFontDatabase::hasFamily(song)) {
        QStringList songStyle;
        // Windows calls it SimSun, macOS has Songti; on Linux the Song-style fonts of the
        // distribution.
        for (const QString &family :
             {QStringLiteral("SimSun"), QStringLiteral("Songti SC"), QStringLiteral("STSong"),
              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")}) {
            if (QFontDatabase::hasFamily(family))
                songStyle << family;
        }
        if (songStyle.isEmpty()) {
            const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
            if (!chinese.isEmpty())
                songStyle << chinese.first();
        }
        QFont::insertSubstitutions(song, songStyle);
    }
    const QString times = QStringLiteral("Times New Roman");
    if (!QFontDatabase::hasFamily(times))
        QFont::insertSubstitution(times, QStringLiteral("Liberation Serif"));
}

bool DemoApplication::useQtTranslation(const QLocale &locale)
{
    removeTranslator(&qtTranslation_);
    // A missing translation is no fault: Qt's English texts are there in its place.
    if (!qtTranslation_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return installTranslator(&qtTranslation_);
}

} // namespace forms
