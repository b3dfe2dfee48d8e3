// SPDX-License-Identifier: MIT
#include "demoapplication.h"

#include "commandline.h"
#include "demosession.h"
#include "demosettings.h"
#include "form.h"
#include "menuentry.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>

#include <timeapi.h>
#endif

namespace forms {

namespace {

QString programName;

// Where Qt would choose its platform itself and finds none of the displays it could open a
// window on. A platform named by QT_QPA_PLATFORM (offscreen, for one) is Qt's to judge.
bool hasNoDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

void sayNoDisplay()
{
    QTextStream(stderr) << programName
                        << QStringLiteral(": there is no display to open the window on\n");
}

// A display that is named but cannot be opened makes Qt give up with a fatal message and abort:
// the program ends as without a display instead.
QtMessageHandler qtHandler = nullptr;
void noDisplayOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    sayNoDisplay();
    std::_Exit(1);
}

} // namespace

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
    if (!name.isEmpty()) {
        // A Wayland desktop matches the window to its menu entry by this name.
        setDesktopFileName(name);
        setWindowIcon(MenuEntry(name).icon());
    }
}

DemoApplication::~DemoApplication()
{
#ifdef Q_OS_WIN
    timeEndPeriod(1);
#endif
}

int DemoApplication::runDemo(int &argc, char **argv, const QString &name, Motion motion,
                             const std::function<std::unique_ptr<Form>()> &makeWindow)
{
    CommandLine line;
    {
        // Qt's help text needs an application; a core one needs no display.
        QCoreApplication parsing(argc, argv);
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(QStringLiteral(DEMOS_VERSION));
        line = CommandLine::parse(QCoreApplication::arguments(), motion == Motion::SlowMotion,
                                  MenuEntry(name).comment());
    }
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

    programName = name;
    if (hasNoDisplay()) {
        sayNoDisplay();
        return 1;
    }
    qtHandler = qInstallMessageHandler(noDisplayOnFatal);
    DemoApplication app(argc, argv, name);
    qInstallMessageHandler(qtHandler);

    const std::unique_ptr<Form> window = makeWindow();
    Q_ASSERT_X(window->hasSlowMotion() == (motion == Motion::SlowMotion), "runDemo",
               "the window's slow motion differs from its program's");
    return app.run(*window, line);
}

int DemoApplication::run(Form &window, const CommandLine &line)
{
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
