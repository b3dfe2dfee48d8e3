// SPDX-License-Identifier: MIT
// The demos on a real desktop: a window manager (openbox) frames their windows and a dock keeps a
// strip of the screen. Each window opens with its whole frame inside the work area, zooms no
// further than the work area holds and moves back into it, fills the screen in full screen,
// carries its program's icon and offers no maximise. Frames, work area and properties are read
// from the X server, not from Qt. scripts/windowmanager-tests.sh runs this beside openbox and a
// dock, on screens of several sizes.
#include "childenvironment.h"
#include "commandline.h"
#include "delayrecorder.h"
#include "demosession.h"
#include "demosettings.h"
#include "demotest.h"
#include "dialoganswerer.h"
#include "flowchartwindow.h"
#include "formtesting.h"
#include "label.h"
#include "ladder.h"
#include "movingcaptionwindow.h"
#include "notationwindow.h"
#include "screenfit.h"
#include "tracewindow.h"
#include "twipsscale.h"
#include "xwindowtree.h"

#include <QDialog>
#include <QInputDialog>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

using namespace forms;

using WindowMaker = std::unique_ptr<Form> (*)();
Q_DECLARE_METATYPE(WindowMaker)

namespace {

template <class Window> std::unique_ptr<Form> make()
{
    return std::make_unique<Window>();
}

const QColor Green(192, 255, 192);
const QColor IdleFace(255, 255, 0);
const QColor LitFace(51, 102, 255);

// Brelvo's client area, and a point of the start terminal's face away from its label.
const QSize FlowchartTwips(6675, 5190);
const QPointF StartTerminalFace(2720, 624);

QMargins marginsAround(const QRect &client, const QRect &frame)
{
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// The largest zoom step, up to the wanted one, at which a client of that size in its frame fits
// the area; worked out from the steps one by one.
double largestStepThatFits(QSize clientTwips, double wanted, QMargins frame, QSize area)
{
    double fitting = ZoomSteps.lowest();
    for (double zoom = ZoomSteps.lowest(); zoom <= wanted; zoom = ZoomSteps.above(zoom)) {
        const QSize framed = TwipsScale(zoom).toPixels(QSizeF(clientTwips)).grownBy(frame);
        if (framed.width() <= area.width() && framed.height() <= area.height())
            fitting = zoom;
        if (zoom == ZoomSteps.highest())
            break;
    }
    return fitting;
}

// Where a point of the client area in twips lands on a screen of that size in full screen:
// the client at the largest scale that fits, centred.
QPoint onFullScreen(QSize clientTwips, QSize screen, QPointF twips)
{
    const double scale = std::min(double(screen.width()) * 15 / clientTwips.width(),
                                  double(screen.height()) * 15 / clientTwips.height());
    const TwipsScale fit(scale);
    const QSize client = fit.toPixels(QSizeF(clientTwips));
    const QPoint origin((screen.width() - client.width()) / 2,
                        (screen.height() - client.height()) / 2);
    return origin + fit.toPixels(twips);
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// One of the real programs, started as a menu entry starts it, with settings of its own; ended
// when the test is done.
class Program
{
public:
    Program(const QString &name, const QStringList &arguments, const QString &configFolder)
        : name_(name)
    {
        process_.setProcessEnvironment(
            childEnvironment({"QT_SCALE_FACTOR"}, {"XDG_CONFIG_HOME=" + configFolder,
                                                   QStringLiteral("QT_QPA_PLATFORM=xcb")}));
        process_.start(QStringLiteral(DEMO_BIN_DIR "/") + name, arguments);
    }
    ~Program()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    // Its window, once the window manager shows it; 0 if it never does.
    quint32 window()
    {
        if (!window_ && process_.waitForStarted(5000)) {
            const auto shown = [this] {
                window_ = XWindowTree::findWindow(process_.processId(), name_);
                return window_ != 0;
            };
            if (!QTest::qWaitFor(shown, 10000))
                return 0;
        }
        return window_;
    }

private:
    QString name_;
    QProcess process_;
    quint32 window_ = 0;
};

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void programOpensWithItsWholeFrameInTheWorkArea_data();
    void programOpensWithItsWholeFrameInTheWorkArea();
    void programStartsInFullScreenFromTheCommandLine();
    void windowCarriesItsProgramsIconAndOffersNoMaximise_data();
    void windowCarriesItsProgramsIconAndOffersNoMaximise();

    void zoomStopsWhereTheFrameWouldNoLongerFit_data();
    void zoomStopsWhereTheFrameWouldNoLongerFit();
    void zoomMovesAWindowAtTheEdgeBackInside();
    void zoomLeavesAWindowThatFitsWhereItIs();

    void fullScreenShowsTheDemoScaledAndCentred();
    void fullScreenKeysAndMarginsInTheWindowsOwnColour_data();
    void fullScreenKeysAndMarginsInTheWindowsOwnColour();
    void zoomKeysChangeNothingInFullScreen();
    void clicksLandWhereTheFullScreenDrawsTheControls();
    void promptOpensOverTheFullScreenWindowAtItsScale();

private:
    // The window opened as a program opens it, nothing remembered; framed by the window manager.
    std::unique_ptr<Form> open(WindowMaker maker);
    QString settingsFile() const { return QSettings().fileName(); }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<DemoSettings> settings_;
    std::unique_ptr<DemoSession> session_;
};

void WindowManagerTest::init()
{
    session_.reset();
    settings_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The tests keep their settings in INI files (see demotest.h).
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_->path());
    QCoreApplication::setApplicationName(QStringLiteral("windowmanager"));
    QVERIFY(settingsFile().startsWith(folder_->path()));
    QVERIFY2(!XWindowTree::numbers(0, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).isEmpty(),
             "no window manager runs on this display");
}

std::unique_ptr<Form> WindowManagerTest::open(WindowMaker maker)
{
    std::unique_ptr<Form> window = maker();
    settings_ = std::make_unique<DemoSettings>();
    session_ = std::make_unique<DemoSession>(*window, *settings_);
    session_->open(CommandLine::parse({QStringLiteral("demo")}, window->hasSlowMotion()));
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    const quint32 id = quint32(window->winId());
    if (!QTest::qWaitFor([id] { return XWindowTree::frame(id) != XWindowTree::client(id); }))
        return nullptr;
    return window;
}

void WindowManagerTest::programOpensWithItsWholeFrameInTheWorkArea_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<int>("zoom");
    const struct
    {
        const char *program;
        QSize twips;
    } programs[] = {{"Brelvo", FlowchartTwips},
                    {"Quintar", QSize(7845, 3900)},
                    {"Mossan", QSize(4680, 3195)},
                    {"Pelido", QSize(3705, 1455)}};
    for (const auto &program : programs) {
        for (const int zoom : {200, 300})
            QTest::addRow("%s --zoom %d", program.program, zoom)
                << program.program << program.twips << zoom;
    }
}

// The largest step at which the frame fits, the remembered zoom kept as it was.
void WindowManagerTest::programOpensWithItsWholeFrameInTheWorkArea()
{
    QFETCH(QString, program);
    QFETCH(QSize, clientTwips);
    QFETCH(int, zoom);
    Program run(program, {QStringLiteral("--zoom"), QString::number(zoom)}, folder_->path());
    const quint32 window = run.window();
    QVERIFY2(window, "the program shows no window");

    const QRect area = XWindowTree::workArea();
    QTRY_VERIFY_WITH_TIMEOUT(area.contains(XWindowTree::frame(window)), 5000);
    // Corrected at most once, right after the first show: it stays as it is from here on.
    QTest::qWait(300);
    const QRect frame = XWindowTree::frame(window);
    const QRect client = XWindowTree::client(window);
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    QVERIFY(frame != client);
    const double fitting =
        largestStepThatFits(clientTwips, zoom / 100.0, marginsAround(client, frame), area.size());
    QCOMPARE(client.size(), TwipsScale(fitting).toPixels(QSizeF(clientTwips)));

    QSettings remembered(folder_->filePath("classroom-demos/" + program + ".conf"),
                         QSettings::IniFormat);
    QCOMPARE(remembered.value("zoom").toInt(), zoom);
}

void WindowManagerTest::programStartsInFullScreenFromTheCommandLine()
{
    Program run(QStringLiteral("Brelvo"), {QStringLiteral("--fullscreen")}, folder_->path());
    const quint32 window = run.window();
    QVERIFY2(window, "the program shows no window");
    const QRect screen(QPoint(0, 0), XWindowTree::screenSize());
    QTRY_COMPARE_WITH_TIMEOUT(XWindowTree::client(window), screen, 5000);
    QVERIFY(XWindowTree::atoms(window, QStringLiteral("_NET_WM_STATE"))
                .contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")));
    const QPoint face = onFullScreen(FlowchartTwips, screen.size(), StartTerminalFace);
    QTRY_COMPARE_WITH_TIMEOUT(grabScreen().pixelColor(face), IdleFace, 5000);
    // Full screen is never remembered.
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("classroom-demos/Brelvo.conf"))));
}

void WindowManagerTest::windowCarriesItsProgramsIconAndOffersNoMaximise_data()
{
    QTest::addColumn<QString>("program");
    for (const char *program : {"Brelvo", "Quintar", "Mossan", "Pelido"})
        QTest::newRow(program) << program;
}

// The icon at every size from 16 to 256 pixels, each drawn from the menu entry's picture at that
// size; neither a maximise action nor its button.
void WindowManagerTest::windowCarriesItsProgramsIconAndOffersNoMaximise()
{
    QFETCH(QString, program);
    Program run(program, {}, folder_->path());
    const quint32 window = run.window();
    QVERIFY2(window, "the program shows no window");

    // Width, height, then width times height pixels in ARGB, for each size.
    const QList<quint32> icons = XWindowTree::numbers(window, QStringLiteral("_NET_WM_ICON"));
    QList<int> sides;
    QSvgRenderer picture(QStringLiteral(PACKAGING_DIR "/icons/") + program + ".svg");
    QVERIFY(picture.isValid());
    for (qsizetype at = 0; at + 2 <= icons.size();) {
        const int width = int(icons[at]);
        const int height = int(icons[at + 1]);
        at += 2;
        QVERIFY(at + width * height <= icons.size());
        QCOMPARE(width, height);
        sides << width;
        QImage drawn(width, height, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        picture.render(&painter);
        painter.end();
        drawn = drawn.convertToFormat(QImage::Format_ARGB32);
        int unlike = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QColor shown = QColor::fromRgba(icons[at + y * width + x]);
                const QColor wanted = drawn.pixelColor(x, y);
                if (qAbs(shown.red() - wanted.red()) > 2 ||
                    qAbs(shown.alpha() - wanted.alpha()) > 2)
                    ++unlike;
            }
        }
        QVERIFY2(unlike == 0,
                 qPrintable(
                     QStringLiteral("%1 pixels of the %2 px icon differ").arg(unlike).arg(width)));
        at += width * height;
    }
    for (const int side : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sides.contains(side), qPrintable(QString::number(side)));

    const QStringList actions =
        XWindowTree::atoms(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    QVERIFY(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
    QVERIFY(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")));
    QVERIFY(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")));
    // Flags, functions, decorations: no maximise function (0x10) nor button (0x40).
    const QList<quint32> motif = XWindowTree::numbers(window, QStringLiteral("_MOTIF_WM_HINTS"));
    QVERIFY(motif.size() >= 3);
    QCOMPARE(motif[1] & 0x10, 0u);
    QCOMPARE(motif[2] & 0x40, 0u);
}

void WindowManagerTest::zoomStopsWhereTheFrameWouldNoLongerFit_data()
{
    QTest::addColumn<WindowMaker>("maker");
    QTest::newRow("Brelvo") << &make<FlowchartWindow>;
    QTest::newRow("Quintar") << &make<TraceWindow>;
}

// Ctrl++ again and again: the window grows to the largest step whose frame fits the work area
// and no further; at that step Ctrl++, Ctrl+= and the wheel change nothing and remember nothing.
void WindowManagerTest::zoomStopsWhereTheFrameWouldNoLongerFit()
{
    QFETCH(WindowMaker, maker);
    const std::unique_ptr<Form> window = open(maker);
    QVERIFY(window);
    const quint32 id = quint32(window->winId());
    const QRect area = XWindowTree::workArea();
    for (int press = 0; press < 6; ++press) {
        QVERIFY(pressZoomKey(*window, Qt::Key_Plus));
        QTRY_COMPARE(XWindowTree::client(id).size(), window->size());
    }
    const QRect frame = XWindowTree::frame(id);
    const QMargins margins = marginsAround(XWindowTree::client(id), frame);
    QVERIFY(area.contains(frame));
    const double largest =
        largestStepThatFits(window->clientTwips(), ZoomSteps.highest(), margins, area.size());
    QCOMPARE(window->zoom(), largest);
    QCOMPARE(DemoSettings().zoom().value_or(0), largest);

    QFile::remove(settingsFile());
    QVERIFY(pressZoomKey(*window, Qt::Key_Plus));
    QVERIFY(pressZoomKey(*window, Qt::Key_Equal));
    QWheelEvent wheel(QPointF(10, 10), window->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    QCOMPARE(window->zoom(), largest);
    QTest::qWait(200);
    QCOMPARE(XWindowTree::frame(id), frame);
    QVERIFY(!QFile::exists(settingsFile()));
}

// A window whose frame touches the work area's bottom-right corner: after Ctrl++ its frame ends
// at that corner again, moved left and up as far as it grew.
void WindowManagerTest::zoomMovesAWindowAtTheEdgeBackInside()
{
    const std::unique_ptr<Form> window = open(&make<MovingCaptionWindow>);
    QVERIFY(window);
    const quint32 id = quint32(window->winId());
    const QRect area = XWindowTree::workArea();
    const QSize frameSize = XWindowTree::frame(id).size();
    window->move(area.right() + 1 - frameSize.width(), area.bottom() + 1 - frameSize.height());
    QTRY_COMPARE(XWindowTree::frame(id).bottomRight(), area.bottomRight());

    QVERIFY(pressZoomKey(*window, Qt::Key_Plus));
    QCOMPARE(window->zoom(), 1.25);
    QTRY_COMPARE(XWindowTree::client(id).size(), window->size());
    QTRY_COMPARE(XWindowTree::frame(id).bottomRight(), area.bottomRight());
    QVERIFY(XWindowTree::frame(id).width() > frameSize.width());
}

void WindowManagerTest::zoomLeavesAWindowThatFitsWhereItIs()
{
    const std::unique_ptr<Form> window = open(&make<MovingCaptionWindow>);
    QVERIFY(window);
    const quint32 id = quint32(window->winId());
    const QPoint place = XWindowTree::workArea().topLeft() + QPoint(40, 30);
    window->move(place);
    QTRY_COMPARE(XWindowTree::frame(id).topLeft(), place);

    QVERIFY(pressZoomKey(*window, Qt::Key_Plus, 2));
    QCOMPARE(window->zoom(), 1.5);
    QTRY_COMPARE(XWindowTree::client(id).size(), window->size());
    QTest::qWait(200);
    QCOMPARE(XWindowTree::frame(id).topLeft(), place);
}

// F11: the whole screen shows the flowchart at the largest scale that fits, centred, the margins
// in its green; Page Down lights the start terminal there; Esc returns the window to its size and
// place.
void WindowManagerTest::fullScreenShowsTheDemoScaledAndCentred()
{
    std::unique_ptr<Form> opened = open(&make<FlowchartWindow>);
    QVERIFY(opened);
    auto &window = static_cast<FlowchartWindow &>(*opened);
    const quint32 id = quint32(window.winId());
    const QRect normalFrame = XWindowTree::frame(id);
    const QRect normalClient = XWindowTree::client(id);

    QVERIFY(pressKey(window, Qt::Key_F11));
    const QSize screen = XWindowTree::screenSize();
    QTRY_COMPARE(XWindowTree::client(id), QRect(QPoint(0, 0), screen));
    const QPoint face = onFullScreen(FlowchartTwips, screen, StartTerminalFace);
    QTRY_COMPARE(grabScreen().pixelColor(face), IdleFace);

    const QImage idle = grabScreen();
    const QPoint clientTopLeft = onFullScreen(FlowchartTwips, screen, QPointF(0, 0));
    QVERIFY(clientTopLeft.x() > 0 || clientTopLeft.y() > 0);
    for (const QPoint margin : {QPoint(clientTopLeft.x() / 2, screen.height() / 2),
                                QPoint(screen.width() - 1 - clientTopLeft.x() / 2, 10),
                                QPoint(screen.width() / 2, clientTopLeft.y() / 2)})
        QCOMPARE(idle.pixelColor(margin), Green);

    // Grabbed halfway through the first blink of the start terminal.
    QStringList delays;
    DelayRecorder recorder(window.pacedDelay(), delays);
    std::optional<QImage> lit;
    recorder.onPass = [&](int pass) {
        if (pass == 150)
            lit = grabScreen();
    };
    QVERIFY(pressKey(window, Qt::Key_PageDown));
    QVERIFY(lit);
    QCOMPARE(lit->pixelColor(face), LitFace);
    QTRY_COMPARE(grabScreen().pixelColor(face), IdleFace);

    QVERIFY(pressKey(window, Qt::Key_Escape));
    QTRY_COMPARE(XWindowTree::client(id).size(), normalClient.size());
    // Framed as before, with no grip for resizing it.
    QTRY_COMPARE(XWindowTree::frame(id), normalFrame);
    QCOMPARE(window.zoom(), 1.0);
}

void WindowManagerTest::fullScreenKeysAndMarginsInTheWindowsOwnColour_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("F11") << QKeyCombination(Qt::Key_F11);
    QTest::newRow("F5") << QKeyCombination(Qt::Key_F5);
    QTest::newRow("Shift+F5, a remote's slideshow button") << (Qt::ShiftModifier | Qt::Key_F5);
}

// Mossan has no back colour of its own: the margins show the window's own palette colour, and
// the mantissa is drawn at the full-screen scale where the centred client puts it.
void WindowManagerTest::fullScreenKeysAndMarginsInTheWindowsOwnColour()
{
    QFETCH(QKeyCombination, key);
    const std::unique_ptr<Form> window = open(&make<NotationWindow>);
    QVERIFY(window);
    const quint32 id = quint32(window->winId());
    const QSize normal = window->size();
    QVERIFY(pressKey(*window, key));
    const QSize screen = XWindowTree::screenSize();
    QTRY_COMPARE(XWindowTree::client(id), QRect(QPoint(0, 0), screen));
    QTest::qWait(200);

    const QColor back = window->palette().color(QPalette::Window);
    const QSize twips = window->clientTwips();
    const QPoint clientTopLeft = onFullScreen(twips, screen, QPointF(0, 0));
    QTRY_COMPARE(grabScreen().pixelColor(clientTopLeft.x() / 2, screen.height() / 2), back);
    const QImage shown = grabScreen();
    // Label1, "0.123", at 360, 600 twips, 1215 x 615.
    const QRect mantissa(onFullScreen(twips, screen, QPointF(360, 600)),
                         onFullScreen(twips, screen, QPointF(1575, 1215)));
    int dark = 0;
    for (int y = mantissa.top(); y < mantissa.bottom(); ++y) {
        for (int x = mantissa.left(); x < mantissa.right(); ++x)
            dark += shown.pixelColor(x, y).lightness() < 80;
    }
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));

    QVERIFY(pressKey(*window, Qt::Key_Escape));
    QTRY_COMPARE(XWindowTree::client(id).size(), normal);
}

void WindowManagerTest::zoomKeysChangeNothingInFullScreen()
{
    const std::unique_ptr<Form> window = open(&make<MovingCaptionWindow>);
    QVERIFY(window);
    const quint32 id = quint32(window->winId());
    const QSize normal = window->size();
    QVERIFY(pressKey(*window, Qt::Key_F11));
    QTRY_VERIFY(window->isFullScreen());
    QTRY_COMPARE(XWindowTree::client(id).size(), XWindowTree::screenSize());
    QTRY_COMPARE(window->size(), XWindowTree::screenSize());
    const double scale = window->scale().zoom();
    QVERIFY(scale > ZoomSteps.highest());

    QVERIFY(pressZoomKey(*window, Qt::Key_Plus, 2));
    QVERIFY(pressZoomKey(*window, Qt::Key_Minus));
    QVERIFY(pressZoomKey(*window, Qt::Key_0));
    QCOMPARE(window->zoom(), 1.0);
    QCOMPARE(window->scale().zoom(), scale);
    QVERIFY(!QFile::exists(settingsFile()));

    QVERIFY(pressKey(*window, Qt::Key_F11));
    QTRY_COMPARE(XWindowTree::client(id).size(), normal);
    QVERIFY(!QFile::exists(settingsFile()));
}

// Pelido in full screen: a click on 右移 where the scaled, centred window shows it moves the
// caption right, one on the window's surface moves it left, and one on the margin is no click on
// the window.
void WindowManagerTest::clicksLandWhereTheFullScreenDrawsTheControls()
{
    const std::unique_ptr<Form> window = open(&make<MovingCaptionWindow>);
    QVERIFY(window);
    Label *Label1 = nullptr;
    FIND_CONTROL(Label1, *window, "Label1");
    QVERIFY(pressKey(*window, Qt::Key_F11));
    const QSize screen = XWindowTree::screenSize();
    QTRY_COMPARE(window->size(), screen);
    const QSize twips = window->clientTwips();
    const auto clickAtTwips = [&](QPointF at) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          onFullScreen(twips, screen, at));
    };

    // 右移 at 1335, 855 twips, 855 x 375.
    clickAtTwips(QPointF(1762, 1042));
    QCOMPARE(Label1->left(), 715.0f);
    clickAtTwips(QPointF(300, 1300));
    QCOMPARE(Label1->left(), 615.0f);
    const QPoint clientTopLeft = onFullScreen(twips, screen, QPointF(0, 0));
    QVERIFY(clientTopLeft.y() > 0);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(screen.width() / 2, clientTopLeft.y() / 2));
    QCOMPARE(Label1->left(), 615.0f);
}

// Quintar in full screen asks for x over its window, in letters grown by the same scale.
void WindowManagerTest::promptOpensOverTheFullScreenWindowAtItsScale()
{
    const std::unique_ptr<Form> window = open(&make<TraceWindow>);
    QVERIFY(window);
    const quint32 id = quint32(window->winId());
    QVERIFY(pressKey(*window, Qt::Key_F11));
    QTRY_COMPARE(XWindowTree::client(id).size(), XWindowTree::screenSize());
    QTRY_COMPARE(window->size(), XWindowTree::screenSize());
    const double scale = window->scale().zoom();

    const QFont plain = QInputDialog().font();
    bool over = false;
    double grown = 0;
    DialogAnswerer answerer(
        {[&](QDialog &dialog) {
            const quint32 prompt = quint32(dialog.winId());
            over = QTest::qWaitFor([&] {
                const QList<quint32> stacking =
                    XWindowTree::numbers(0, QStringLiteral("_NET_CLIENT_LIST_STACKING"));
                return stacking.indexOf(id) >= 0 && stacking.indexOf(prompt) > stacking.indexOf(id);
            });
            grown = dialog.font().pointSizeF() / plain.pointSizeF();
            static_cast<QInputDialog &>(dialog).setTextValue("4");
            dialog.accept();
        }},
        std::chrono::seconds(20));
    QVERIFY(pressKey(*window, Qt::Key_PageDown));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.answered(), 1, 20000);
    QVERIFY2(over, "the prompt is not stacked over the full-screen window");
    QCOMPARE(grown, scale);
    QVERIFY(window->isFullScreen());
}

DEMO_TEST_MAIN(WindowManagerTest)
#include "tst_windowmanager.moc"
