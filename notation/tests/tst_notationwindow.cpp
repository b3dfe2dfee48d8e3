// Mossan on real widgets: the window as described, the hidden value that "表示" reveals, and the
// tool tips that name the mantissa and the exponent; at 100 % and zoomed.
#include "commandbutton.h"
#include "demotest.h"
#include "formtesting.h"
#include "label.h"
#include "notationwindow.h"
#include "windowprobe.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

using forms::pressZoomKey;
using forms::showAndWait;
using forms::WindowProbe;

namespace {

// Anti-aliased black text on the window's light grey.
const QColor Text(0, 0, 0);
constexpr int TextTolerance = 96;

template <typename ControlType> ControlType *control(NotationWindow &window, const char *name)
{
    return window.findChild<ControlType *>(QString::fromLatin1(name));
}

// A click on "表示" as the window system delivers it: at the button's place in the window.
void clickShow(NotationWindow &window)
{
    forms::clickAt(window,
                   control<forms::CommandButton>(window, "Command1")->twipsGeometry().center());
}

int textPixelsOfTheValue(NotationWindow &window)
{
    const QRect value = control<forms::Label>(window, "Label3")->twipsGeometry().toRect();
    return WindowProbe(window).countColour(value, Text, TextTolerance);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class NotationWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowAsDescribed_data();
    void windowAsDescribed();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void valueIsHiddenUntilShowIsClicked();
    void valueIsDrawnOnlyAfterTheClick_data();
    void valueIsDrawnOnlyAfterTheClick();
    void secondClickChangesNothing_data();
    void secondClickChangesNothing();
    void toolTipsNameTheParts_data();
    void toolTipsNameTheParts();
};

void NotationWindowTest::cleanup()
{
    QToolTip::hideText();
}

void NotationWindowTest::windowAsDescribed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("clientPixels");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("100 %") << 1.0 << QSize(312, 213) << 29;
    QTest::newRow("200 %") << 2.0 << QSize(624, 426) << 58;
}

void NotationWindowTest::windowAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QSize, clientPixels);
    QFETCH(int, fontPixels);
    NotationWindow window;
    window.setZoom(zoom);
    QCOMPARE(window.Caption(), QStringLiteral("Mossan"));
    QCOMPARE(window.clientTwips(), QSize(4680, 3195));
    QCOMPARE(window.size(), clientPixels);
    QCOMPARE(window.font().family(), QStringLiteral("宋体"));
    QCOMPARE(window.font().pixelSize(), fontPixels);
}

void NotationWindowTest::controlsAsDescribed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("fontPixels");
    // The four controls at 100 % and again at 200 %.
    struct Zoom
    {
        double zoom;
        int fontPixels;
    };
    for (const Zoom &at : {Zoom{1.0, 29}, Zoom{2.0, 58}}) {
        forms::newZoomRow("mantissa", at.zoom)
            << QStringLiteral("Label1") << "0.123" << QRectF(360, 600, 1215, 615) << "尾数"
            << at.fontPixels;
        forms::newZoomRow("exponent", at.zoom)
            << QStringLiteral("Label2") << "E4" << QRectF(1560, 600, 855, 615) << "指数"
            << at.fontPixels;
        forms::newZoomRow("value", at.zoom) << QStringLiteral("Label3") << "1230"
                                            << QRectF(360, 2400, 1095, 495) << "" << at.fontPixels;
        forms::newZoomRow("show button", at.zoom)
            << QStringLiteral("Command1") << "表示" << QRectF(2040, 1560, 1815, 495) << ""
            << at.fontPixels;
    }
}

void NotationWindowTest::controlsAsDescribed()
{
    QFETCH(double, zoom);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRectF, twips);
    QFETCH(QString, toolTip);
    QFETCH(int, fontPixels);
    NotationWindow window;
    window.setZoom(zoom);
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property("text").toString(), caption);
    // Twips stay as described; the pixels grow with the zoom.
    QVERIFY(forms::isPlacedAt(*widget, twips));
    QCOMPARE(widget->toolTip(), toolTip);
    // Every control shows the window's font.
    QCOMPARE(widget->font().family(), QStringLiteral("宋体"));
    QCOMPARE(widget->font().pixelSize(), fontPixels);
}

void NotationWindowTest::valueIsHiddenUntilShowIsClicked()
{
    NotationWindow window;
    auto *value = control<forms::Label>(window, "Label3");
    const PaintCounter valuePaints(value);
    window.show();
    // Hidden before the window first appears, so it is never drawn.
    QVERIFY(!value->Visible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!value->isVisible());
    QCOMPARE(valuePaints.count, 0);

    clickShow(window);
    QVERIFY(value->Visible());
    QTRY_VERIFY(valuePaints.count > 0);

    clickShow(window);
    QVERIFY(value->Visible());
    QVERIFY(value->isVisible());
}

void NotationWindowTest::valueIsDrawnOnlyAfterTheClick_data()
{
    QTest::addColumn<int>("zoomInPresses");
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 0 << 1.0;
    QTest::newRow("200 %, Ctrl++ three times") << 3 << 2.0;
}

void NotationWindowTest::valueIsDrawnOnlyAfterTheClick()
{
    QFETCH(int, zoomInPresses);
    QFETCH(double, zoom);
    NotationWindow window;
    QVERIFY(showAndWait(window));
    QVERIFY(pressZoomKey(window, Qt::Key_Plus, zoomInPresses));
    QCOMPARE(window.zoom(), zoom);
    QCOMPARE(WindowProbe(window).image().size(), QSize(312, 213) * zoom);
    QCOMPARE(textPixelsOfTheValue(window), 0);
    clickShow(window);
    QTRY_VERIFY(textPixelsOfTheValue(window) > 0);
}

void NotationWindowTest::secondClickChangesNothing_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void NotationWindowTest::secondClickChangesNothing()
{
    QFETCH(double, zoom);
    NotationWindow window;
    QVERIFY(showAndWait(window));
    window.setZoom(zoom);
    clickShow(window);
    const QImage afterFirst = WindowProbe(window).image();
    QVERIFY(textPixelsOfTheValue(window) > 0);
    clickShow(window);
    QCOMPARE(WindowProbe(window).image(), afterFirst);
}

void NotationWindowTest::toolTipsNameTheParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("mantissa") << QStringLiteral("Label1") << "尾数";
    QTest::newRow("exponent") << QStringLiteral("Label2") << "指数";
}

// When the pointer has rested on a label, Qt asks the label for its tool tip with a help event.
// Sent here directly, so the test needs neither the real pointer nor an active window, which
// other windows on the same display could take away.
void NotationWindowTest::toolTipsNameTheParts()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    NotationWindow window;
    QVERIFY(showAndWait(window));
    auto *label = window.findChild<forms::Label *>(name);
    QVERIFY(label);
    const QPoint centre = label->rect().center();
    QHelpEvent rest(QEvent::ToolTip, centre, label->mapToGlobal(centre));
    QApplication::sendEvent(label, &rest);
    QCOMPARE(QToolTip::text(), toolTip);
    QVERIFY(QToolTip::isVisible());
}

DEMO_TEST_MAIN(NotationWindowTest)
#include "tst_notationwindow.moc"
