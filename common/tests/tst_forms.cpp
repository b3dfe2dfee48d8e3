// The forms layer on real widgets: window events, controls in twips, timer, list, prompt, fonts.
#include "commandbutton.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "label.h"
#include "listbox.h"
#include "picturebox.h"
#include "textbox.h"
#include "timer.h"
#include "windowprobe.h"
#include "zoomladder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace forms;

namespace {

// Exercises windows, controls, timer, list, prompt and fonts by doing what a user or a demo
// program would do and reading back state, signals or grabbed pixels. Most tests build a fresh
// window, set it up in twips, show it where input or painting matters, and compare with numbers
// worked out at 15 twips to a pixel. Qt Test calls a _data function first and then its partner
// once per row. Prompts block their caller, so those tests queue their answer before opening one.
// The test class holds no data, so tests do not depend on each other's order.
const QColor Green(192, 255, 192);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// A window with one control of each kind, as a demo builds one.
class SampleForm : public Form
{
public:
    SampleForm()
        : Form(QStringLiteral("样例"), QSize(6000, 4500))
        , label(new Label(*this, QRectF(600, 300, 1200, 300), QStringLiteral("移动字幕")))
        , button(new CommandButton(*this, QRectF(3000, 300, 1200, 450), QStringLiteral("步进")))
        , text(new TextBox(*this, QRectF(600, 1200, 1200, 450), QStringLiteral("Text1")))
        , list(new ListBox(*this, QRectF(3000, 1200, 2400, 1500)))
        , picture(new PictureBox(*this, QRectF(600, 3000, 1500, 600), nullptr, Green))
    {
        SetBackColor(QColor(255, 255, 255));
    }

    // The starting values are the failing ones: a Load that never ran leaves loads at 0, the
    // controls flag false and the shown flag true, so no check passes by accident.
    int loads = 0;
    bool controlsExistedAtLoad = false;
    bool shownAtLoad = true;

    Label *label;
    CommandButton *button;
    TextBox *text;
    ListBox *list;
    PictureBox *picture;

protected:
    // Takes its notes while Load runs, since visibility has changed by the time the test can look.
    // The pointers are set in the constructor, so they are valid whenever Load is called on a
    // finished window.
    void Load() override
    {
        ++loads;
        controlsExistedAtLoad = label && button && list;
        shownAtLoad = isVisible();
    }
};

// Fills its natural size with one colour, so a grab shows exactly where it is drawn.
class SolidPicture : public Picture
{
public:
    SolidPicture(QSize size, QColor colour)
        : size_(size)
        , colour_(colour)
    {}
    QSize naturalSize() const override { return size_; }
    // Draws in the painter's own units from the origin and does no scaling or clipping itself. Any
    // cut at the edge of a box must therefore come from the control that shows the picture.
    void paint(QPainter &painter) const override
    {
        painter.fillRect(QRect(QPoint(0, 0), size_), colour_);
    }

private:
    QSize size_;
    QColor colour_;
};

// Uses the scale the window has at the moment of the call, so a result kept across a zoom change
// no longer points at the same place.
QPoint pixelsOf(const Form &form, QPoint twips)
{
    return form.scale().toPixels(QPointF(twips));
}

} // namespace

// Declares the checks as private slots, which is how Qt Test finds them; a function left out of
// this list would not be run.
class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    void loadRunsOnceBeforeFirstShow();
    void visibleIsTheControlsOwnFlag();
    void windowClickOnlyOnItsOwnSurface_data();
    void windowClickOnlyOnItsOwnSurface();
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void labelLeftIsNeverClamped_data();
    void labelLeftIsNeverClamped();
    void buttonCaptionShowsAtOnce();
    void buttonFaceIsPaintedInItsBackColour_data();
    void buttonFaceIsPaintedInItsBackColour();
    void promptGrowsWithItsWindow();
    void fontSizesAreTakenAt96Dpi_data();
    void fontSizesAreTakenAt96Dpi();
    void namedFontsFallBack_data();
    void namedFontsFallBack();
    void pictureIsUnscaledAndClipped_data();
    void pictureIsUnscaledAndClipped();
    void linesAreClippedToTheirContainer();
    void lineWidthIsInPixels();
    void timerTicksAndStops();
    void settingTheSameIntervalKeepsTheRhythm();
    void tickIsNotNestedInItsOwnHandler();
    void listSelectsOneRowAtATime();
    void listIndexOutsideTheListThrows_data();
    void listIndexOutsideTheListThrows();
    void selectedRowIsScrolledIntoView();
    void listRowsFollowTheFontSize_data();
    void listRowsFollowTheFontSize();
    void textBoxShowsTheStartOfAProgramSetText();
    void promptReturnsTypedTextOrCancel_data();
    void promptReturnsTypedTextOrCancel();
    void windowGetsNoInputWhilePromptIsOpen();
    void zoomSteps_data();
    void zoomSteps();
    void keysZoomTheWindow_data();
    void keysZoomTheWindow();
    void wheelWithCtrlZooms_data();
    void wheelWithCtrlZooms();
    void zoomKeepsTwipsAndTopLeft();
};

// Constructing the window must not load it, the first show must, and a later show must not do so
// again.
void FormsTest::loadRunsOnceBeforeFirstShow()
{
    SampleForm form;
    QCOMPARE(form.loads, 0);
    QVERIFY(showAndWait(form));
    QCOMPARE(form.loads, 1);
    QVERIFY(form.controlsExistedAtLoad);
    QVERIFY(!form.shownAtLoad);
    form.hide();
    form.show();
    QCOMPARE(form.loads, 1);
}

// Separates the flag a program sets from what Qt reports. Before the window is shown isVisible()
// would be false for its controls, yet Visible() must already answer true. Showing the window must
// then not bring back the label that was switched off.
void FormsTest::visibleIsTheControlsOwnFlag()
{
    SampleForm form;
    QVERIFY(form.label->Visible());
    form.label->SetVisible(false);
    QVERIFY(!form.label->Visible());
    form.picture->SetVisible(false);
    // Toggles the flag by reading it back, from false to true. If Visible() answered with the
    // state on screen it would also be false here, but the check on the next line would then fail.
    form.picture->SetVisible(!form.picture->Visible());
    QVERIFY(form.picture->Visible());
    QVERIFY(showAndWait(form));
    QVERIFY(!form.label->isVisible());
    QVERIFY(form.picture->isVisible());
}

void FormsTest::windowClickOnlyOnItsOwnSurface_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("hideLabel");
    QTest::addColumn<int>("windowClicks");
    QTest::newRow("window surface") << QPoint(300, 2400) << false << 1;
    QTest::newRow("label") << QPoint(900, 450) << false << 0;
    // With the label hidden the point belongs to the window's surface again, so the click is
    // counted there.
    QTest::newRow("hidden label is not there") << QPoint(900, 450) << true << 1;
    QTest::newRow("button") << QPoint(3600, 525) << false << 0;
    QTest::newRow("text box") << QPoint(900, 1400) << false << 0;
    QTest::newRow("list box") << QPoint(4000, 1800) << false << 0;
    QTest::newRow("picture box") << QPoint(900, 3300) << false << 0;
}

void FormsTest::windowClickOnlyOnItsOwnSurface()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, hideLabel);
    QFETCH(int, windowClicks);
    SampleForm form;
    // The flag is set before showing; the click then meets the window in its final state.
    form.label->SetVisible(!hideLabel);
    QVERIFY(showAndWait(form));
    QSignalSpy clicks(&form, &Form::Click);
    clickAt(form, twips);
    QCOMPARE(clicks.count(), windowClicks);
}

void FormsTest::twipsBecomePixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("clientPixels");
    QTest::addColumn<QRect>("buttonPixels");
    QTest::newRow("15 twips a pixel") << 1.0 << QSize(400, 300) << QRect(200, 20, 80, 30);
    QTest::newRow("twice as large") << 2.0 << QSize(800, 600) << QRect(400, 40, 160, 60);
}

// Checks that zoom changes pixels and leaves twips alone, without showing the window. The button's
// 1200 by 450 twips are 80 by 30 pixels at zoom 1 and 160 by 60 at zoom 2.
void FormsTest::twipsBecomePixels()
{
    QFETCH(double, zoom);
    QFETCH(QSize, clientPixels);
    QFETCH(QRect, buttonPixels);
    SampleForm form;
    form.setZoom(zoom);
    QCOMPARE(form.size(), clientPixels);
    QCOMPARE(form.button->geometry(), buttonPixels);
    QCOMPARE(form.button->twipsGeometry(), QRectF(3000, 300, 1200, 450));
}

void FormsTest::labelLeftIsNeverClamped_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixelX");
    QTest::newRow("inside") << 615.0f << 41;
    // -85 / 15 is -5.67 and must give -6, so positions are rounded to the nearest pixel and not
    // cut off towards zero.
    QTest::newRow("partly outside on the left") << -85.0f << -6;
    QTest::newRow("wholly outside on the left") << -3000.0f << -200;
    // 10615 / 15 is 707.67, rounded to 708, far beyond the 400 pixels of the window. Moving text
    // needs such positions to be kept.
    QTest::newRow("wholly outside on the right") << 10615.0f << 708;
}

void FormsTest::labelLeftIsNeverClamped()
{
    QFETCH(float, left);
    QFETCH(int, pixelX);
    SampleForm form;
    form.label->SetLeft(left);
    // The exact twips must be readable again, not a value rebuilt from the rounded pixel. Height
    // on the window and width must not change with the left edge.
    QCOMPARE(form.label->Left(), left);
    QCOMPARE(form.label->x(), pixelX);
    QCOMPARE(form.label->y(), 20);
    QCOMPARE(form.label->width(), 80);
}

// The new caption must be there right after the call, both in the control's own reading and in the
// text Qt draws, with no events processed in between. The click afterwards shows that the button
// still works.
void FormsTest::buttonCaptionShowsAtOnce()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QSignalSpy clicks(form.button, &CommandButton::Click);
    form.button->SetCaption(QStringLiteral("继续"));
    QCOMPARE(form.button->Caption(), QStringLiteral("继续"));
    QCOMPARE(form.button->text(), QStringLiteral("继续"));
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void FormsTest::buttonFaceIsPaintedInItsBackColour_data()
{
    QTest::addColumn<double>("zoom");
    newZoomRow("face", 1.0);
    newZoomRow("face", 2.0);
}

void FormsTest::buttonFaceIsPaintedInItsBackColour()
{
    QFETCH(double, zoom);
    SampleForm form;
    const QColor face(192, 255, 255);
    form.button->SetBackColor(face);
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    // The face, away from the caption in the middle.
    QCOMPARE(probe.colourAt(QPoint(3060, 360)), face);
    QCOMPARE(probe.colourAt(QPoint(4140, 690)), face);
    // More than half of the button must have the face colour, leaving room for caption and border:
    // over 1200 pixels at zoom 1 and over 4800 at zoom 2.
    QVERIFY(probe.countColour(QRect(3000, 300, 1200, 450), face) > 80 * 30 * zoom * zoom / 2);
    // The caption grows with the window although the face is styled.
    QCOMPARE(form.button->font().pixelSize(), qRound(12 * zoom));
}

// Opens the same prompt at zoom 1 and at zoom 2 and compares the font sizes it really used. One
// pixel of difference is allowed for rounding.
void FormsTest::promptGrowsWithItsWindow()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QList<qreal> promptFontSizes;
    const auto answerAndMeasure = [&] {
        // Queued before InputBox is called, because that call does not return until the dialog is
        // closed. The timer fires inside the dialog's event loop, measures the font and accepts,
        // which lets the call return.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            promptFontSizes << QFontInfo(dialog->font()).pixelSize();
            dialog->accept();
        });
        form.InputBox(QStringLiteral("请输入x"), QStringLiteral("Quintar"));
    };
    answerAndMeasure();
    form.setZoom(2.0);
    answerAndMeasure();
    // Checked first, since the next lines index both entries; a prompt that was not found would
    // leave the list shorter.
    QCOMPARE(promptFontSizes.size(), 2);
    QVERIFY2(
        qAbs(promptFontSizes[1] - 2 * promptFontSizes[0]) <= 1,
        qPrintable(QStringLiteral("%1 then %2").arg(promptFontSizes[0]).arg(promptFontSizes[1])));
}

void FormsTest::fontSizesAreTakenAt96Dpi_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    // 96 dots per inch against 72 points per inch makes a pixel size of points times 4/3: 14.25
    // gives 19 and 15.75 gives 21. The result must not depend on the resolution of the screen.
    QTest::newRow("buttons of the flowchart") << 14.25 << 19;
    QTest::newRow("trace window") << 15.75 << 21;
    QTest::newRow("notation window") << 21.75 << 29;
    QTest::newRow("figure labels") << 10.5 << 14;
    QTest::newRow("default font") << 9.0 << 12;
}

void FormsTest::fontSizesAreTakenAt96Dpi()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(FontSpec(QStringLiteral("宋体"), points).toFont(TwipsScale()).pixelSize(), pixels);
    QCOMPARE(FontSpec(QStringLiteral("宋体"), points).toFont(TwipsScale(2.0)).pixelSize(),
             2 * pixels);
}

void FormsTest::namedFontsFallBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("sample");
    QTest::newRow("Song") << QStringLiteral("宋体") << QStringLiteral("步进开始语句组");
    QTest::newRow("Times") << QStringLiteral("Times New Roman") << QStringLiteral("12");
}

// A named family may be missing on the machine, so the test asks QFontInfo which one was really
// taken. Times must end in itself or in Liberation Serif, whose characters have the same widths;
// for the other name a family that supports Simplified Chinese is enough.
void FormsTest::namedFontsFallBack()
{
    QFETCH(QString, family);
    QFETCH(QString, sample);
    const QFont font = FontSpec(family, 10.5).toFont(TwipsScale());
    const QString resolved = QFontInfo(font).family();
    if (family == QStringLiteral("Times New Roman")) {
        QVERIFY2(resolved == family || resolved == QStringLiteral("Liberation Serif"),
                 qPrintable(resolved));
    } else {
        QVERIFY2(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::SimplifiedChinese),
                 qPrintable(resolved));
    }
    const QFontMetrics metrics(font);
    // Going through single QChars works because each sample character fits in one UTF-16 unit.
    for (const QChar c : sample)
        QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
}

void FormsTest::pictureIsUnscaledAndClipped_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

// The picture is 200 by 60 pixels at zoom 1 and its box 100 by 100. It must be cut at the right
// edge and leave the lower 40 rows in the box's own colour, not be stretched or shrunk to fit.
void FormsTest::pictureIsUnscaledAndClipped()
{
    QFETCH(double, zoom);
    Form form(QStringLiteral("picture"), QSize(3000, 3000));
    form.SetBackColor(Green);
    // A picture wider than its box, and a box taller than its picture.
    new PictureBox(form, QRectF(300, 300, 1500, 1500),
                   std::make_shared<SolidPicture>(QSize(3000, 900), Red), Blue);
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    QCOMPARE(probe.image().size(), QSize(200, 200) * zoom);
    QCOMPARE(probe.colourAt(QPoint(315, 315)), Red);
    // The picture ends at 300 + 900 = 1200 twips. 1185 is the last row of red pixels and 1215 lies
    // just below it, so this pair of checks pins the lower edge.
    QCOMPARE(probe.colourAt(QPoint(1785, 1185)), Red);
    QCOMPARE(probe.colourAt(QPoint(1785, 1215)), Blue);
    QCOMPARE(probe.colourAt(QPoint(1830, 600)), Green);
    const int redPixels = qRound(100 * 60 * zoom * zoom);
    QCOMPARE(probe.countColour(QRect(300, 300, 1500, 900), Red), redPixels);
    // The count over the whole window must equal the count inside the box, so no red was drawn
    // outside it: 100 * 60 = 6000 pixels at zoom 1 and 24000 at zoom 2.
    QCOMPARE(probe.countColour(Red), redPixels);
}

void FormsTest::linesAreClippedToTheirContainer()
{
    Form form(QStringLiteral("lines"), QSize(3000, 3000));
    form.SetBackColor(Green);
    auto *box = new PictureBox(form, QRectF(600, 600, 1500, 1500), nullptr, Green);
    // Line coordinates start at the corner of the box, so this one runs at 600 + 750 = 1350 twips
    // in the window. It is longer than the box is wide and must stop at the right edge, 2100.
    box->addLine(Line(QPoint(0, 750), QPoint(3000, 750), Blue, 4));
    // Starts at 2600, 2600 in the window, outside the box but still inside the window. Without
    // clipping it would be seen there.
    box->addLine(Line(QPoint(2000, 2000), QPoint(2500, 2500), Red, 3));
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    QCOMPARE(probe.colourAt(QPoint(1500, 1350)), Blue);
    QCOMPARE(probe.colourAt(QPoint(2250, 1350)), Green);
    QCOMPARE(probe.countColour(QRect(2100, 0, 900, 3000), Blue, 60), 0);
    QCOMPARE(probe.countColour(Red, 60), 0);
}

// Ends of a line are in twips but its width is in pixels. Were 5 taken as twips, the line would be
// only a third of a pixel wide.
void FormsTest::lineWidthIsInPixels()
{
    Form form(QStringLiteral("lines"), QSize(3000, 3000));
    form.SetBackColor(Green);
    const QColor connector(128, 128, 255);
    form.addLine(Line(QPoint(1500, 300), QPoint(1500, 2700), connector, 5));
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    // One row of pixels across the line: five of them in its colour.
    QCOMPARE(probe.countColour(QRect(0, 1500, 3000, 15), connector), 5);
    QCOMPARE(probe.colourAt(QPoint(1500, 1500)), connector);
}

// Interval 0 means off, both at the start and after running. The wait of 60 ms shows that a new
// timer is silent, and the 80 ms at the end span four intervals in which a timer still running
// would have ticked.
void FormsTest::timerTicksAndStops()
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::Tick);
    QCOMPARE(timer.Interval(), 0);
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
    timer.SetInterval(20);
    QCOMPARE(timer.Interval(), 20);
    QTRY_VERIFY(ticks.count() >= 2);
    timer.SetInterval(0);
    QCOMPARE(timer.Interval(), 0);
    const int stoppedAt = ticks.count();
    QTest::qWait(80);
    QCOMPARE(ticks.count(), stoppedAt);
}

// A program may set the interval again and again from elsewhere. Setting the value it already has
// must not begin the wait anew; here that happens every 20 ms, well inside the 100 ms interval.
void FormsTest::settingTheSameIntervalKeepsTheRhythm()
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::Tick);
    timer.SetInterval(100);
    // Were each setting a restart, a tick would never fall due.
    QTimer again;
    connect(&again, &QTimer::timeout, &timer, [&timer] { timer.SetInterval(100); });
    again.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);
}

// A handler may itself run an event loop, as an open prompt does. Ticks falling due meanwhile must
// not enter the handler a second time. The depth counter goes up on entry and down on exit, so a
// nested tick would raise deepest to 2.
void FormsTest::tickIsNotNestedInItsOwnHandler()
{
    Timer timer;
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    connect(&timer, &Timer::Tick, &timer, [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1)
            QTest::qWait(100); // pumps events for five intervals
        --depth;
    });
    timer.SetInterval(20);
    // Waiting for a third tick shows that the timer goes on after the long handler and was not
    // just stopped by it.
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(deepest, 1);
}

void FormsTest::listSelectsOneRowAtATime()
{
    SampleForm form;
    for (const char *row : {"a", "b", "c", "d", "e"})
        form.list->AddItem(QString::fromLatin1(row));
    QCOMPARE(form.list->count(), 5);
    QCOMPARE(form.list->selectedItems().size(), 0);

    form.list->SetSelected(1, true);
    QVERIFY(form.list->Selected(1));
    // Selecting row 3 must release row 1 by itself, without a call to deselect it.
    form.list->SetSelected(3, true);
    QVERIFY(form.list->Selected(3));
    QVERIFY(!form.list->Selected(1));
    QCOMPARE(form.list->selectedItems().size(), 1);

    // Deselecting a row that is not selected must not disturb the one that is. Only clearing row 3
    // itself empties the selection.
    form.list->SetSelected(1, false);
    QVERIFY(form.list->Selected(3));
    form.list->SetSelected(3, false);
    QCOMPARE(form.list->selectedItems().size(), 0);
}

void FormsTest::listIndexOutsideTheListThrows_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("one past the last") << 3;
    QTest::newRow("negative") << -1;
}

// With three rows the valid indexes are 0 to 2. Reading, selecting and deselecting must each
// throw, even though deselecting a row that does not exist might look harmless, and the list must
// keep its rows.
void FormsTest::listIndexOutsideTheListThrows()
{
    QFETCH(int, row);
    SampleForm form;
    for (const char *item : {"a", "b", "c"})
        form.list->AddItem(QString::fromLatin1(item));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form.list->SetSelected(row, true));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form.list->SetSelected(row, false));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form.list->Selected(row));
    QCOMPARE(form.list->count(), 3);
}

void FormsTest::selectedRowIsScrolledIntoView()
{
    SampleForm form;
    for (int row = 0; row < 40; ++row)
        form.list->AddItem(QString::number(row));
    QVERIFY(showAndWait(form));
    form.list->SetSelected(35, true);
    QCoreApplication::processEvents();
    // The viewport's rectangle is in its own coordinates and does not move when the list scrolls,
    // so one copy serves both checks. visualItemRect does move and is asked for again. Jumping to
    // row 35 and back to row 2 tests scrolling in both directions.
    const QRect shown = form.list->viewport()->rect();
    QVERIFY(shown.contains(form.list->visualItemRect(form.list->item(35))));
    form.list->SetSelected(2, true);
    QCoreApplication::processEvents();
    QVERIFY(shown.contains(form.list->visualItemRect(form.list->item(2))));
}

void FormsTest::listRowsFollowTheFontSize_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("rowHeight");
    QTest::newRow("trace listing") << 15.75 << 1.0 << 25;
    QTest::newRow("trace listing at 200 %") << 15.75 << 2.0 << 50;
    QTest::newRow("default font") << 9.0 << 1.0 << 14;
}

// The list gets no font of its own; its rows follow the font given to the window. 15.75 points are
// 21 pixels and need rows of 25, and at zoom 2 the row must be exactly twice that.
void FormsTest::listRowsFollowTheFontSize()
{
    QFETCH(double, points);
    QFETCH(double, zoom);
    QFETCH(int, rowHeight);
    Form form(QStringLiteral("list"), QSize(7845, 3900), FontSpec(QStringLiteral("宋体"), points));
    auto *list = new ListBox(form, QRectF(2160, 120, 5535, 3210));
    for (int row = 0; row < 11; ++row)
        list->AddItem(QStringLiteral("  Text1.Text = x"));
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    QCOMPARE(list->visualItemRect(list->item(0)).height(), rowHeight);
}

void FormsTest::textBoxShowsTheStartOfAProgramSetText()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    form.text->setFocus();
    const QString longText = QStringLiteral("1.41421356237309504880168872420969807856967187537694");
    form.text->SetText(longText);
    QCOMPARE(form.text->Text(), longText);
    // QLineEdit puts the cursor at the end after setting text and would show the tail of a long
    // number. Here the first digits must be seen, so the cursor has to be at 0 even while the box
    // has the focus.
    QCOMPARE(form.text->cursorPosition(), 0);

    // Goes to the end without selecting, so the typed digit is added and replaces nothing. Typing
    // by the user must work as usual after a program set the text.
    form.text->end(false);
    QTest::keyClicks(form.text, QStringLiteral("9"));
    QCOMPARE(form.text->Text(), longText + QStringLiteral("9"));
}

void FormsTest::promptReturnsTypedTextOrCancel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << "16" << true << "16";
    // An empty answer and Cancel both give empty text, so the accepted flag is what tells them
    // apart. On Cancel, text already typed must be dropped.
    QTest::newRow("OK with nothing typed") << "" << true << "";
    QTest::newRow("Cancel") << "16" << false << "";
}

void FormsTest::promptReturnsTypedTextOrCancel()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    SampleForm form;
    QVERIFY(showAndWait(form));
    QString shownPrompt;
    QString shownTitle;
    // Must be queued before the prompt opens, as InputBox blocks. It reads label and title while
    // the dialog still exists, types the text, and closes the dialog by the way the row asks for.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownPrompt = dialog->labelText();
        shownTitle = dialog->windowTitle();
        if (auto *edit = dialog->findChild<QLineEdit *>())
            QTest::keyClicks(edit, typed);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    const PromptReply reply = form.InputBox(QStringLiteral("请输入x"), QStringLiteral("Quintar"));
    QCOMPARE(shownPrompt, QStringLiteral("请输入x"));
    QCOMPARE(shownTitle, QStringLiteral("Quintar"));
    QCOMPARE(reply.accepted, ok);
    QCOMPARE(reply.text, text);
}

void FormsTest::windowGetsNoInputWhilePromptIsOpen()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QSignalSpy buttonClicks(form.button, &CommandButton::Click);
    QSignalSpy windowClicks(&form, &Form::Click);
    bool promptWasOpen = false;
    // Runs while the prompt is open and clicks the button and the bare window behind it. The
    // dialog is closed only after both clicks, so they fall within the time the window is blocked.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        promptWasOpen = true;
        clickAt(form, {3600, 525});
        clickAt(form, {300, 2400});
        dialog->accept();
    });
    form.InputBox(QStringLiteral("请输入x"), QStringLiteral("Quintar"));
    // Without this check the two zero counts would also hold if no prompt had appeared and no
    // click had been sent.
    QVERIFY(promptWasOpen);
    QCOMPARE(buttonClicks.count(), 0);
    QCOMPARE(windowClicks.count(), 0);

    // The same two clicks after the prompt has closed must each count once. This shows that the
    // points were right and that the window takes input again.
    clickAt(form, {3600, 525});
    clickAt(form, {300, 2400});
    QCOMPARE(buttonClicks.count(), 1);
    QCOMPARE(windowClicks.count(), 1);
}

void FormsTest::zoomSteps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("larger");
    QTest::addColumn<double>("smaller");
    QTest::newRow("100 %") << 1.0 << 1.25 << 1.0;
    QTest::newRow("125 %") << 1.25 << 1.5 << 1.0;
    QTest::newRow("150 %") << 1.5 << 2.0 << 1.25;
    QTest::newRow("200 %") << 2.0 << 2.5 << 1.5;
    QTest::newRow("250 %") << 2.5 << 3.0 << 2.0;
    QTest::newRow("300 %") << 3.0 << 3.0 << 2.5;
    // A zoom that is not a step itself moves to the neighbouring step on the side asked for, so
    // 1.75 gives 2.0 or 1.5. At the two ends, 1.0 and 3.0, the value stays where it is.
    QTest::newRow("between steps") << 1.75 << 2.0 << 1.5;
}

void FormsTest::zoomSteps()
{
    QFETCH(double, from);
    QFETCH(double, larger);
    QFETCH(double, smaller);
    QCOMPARE(ZoomLadder::larger(from), larger);
    QCOMPARE(ZoomLadder::smaller(from), smaller);
}

void FormsTest::keysZoomTheWindow_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<double>("zoom");
    QTest::newRow("Ctrl++ three times")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus} << 2.0;
    QTest::newRow("Ctrl+= enlarges too") << QList<int>{Qt::Key_Equal} << 1.25;
    QTest::newRow("Ctrl+- shrinks")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << 1.25;
    QTest::newRow("not below 100 %") << QList<int>{Qt::Key_Minus} << 1.0;
    QTest::newRow("Ctrl+0 returns to 100 %")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 1.0;
    // Five presses reach 3.0 and the other two must change nothing. The round brackets make seven
    // copies of the key.
    QTest::newRow("not above 300 %") << QList<int>(7, Qt::Key_Plus) << 3.0;
}

void FormsTest::keysZoomTheWindow()
{
    QFETCH(QList<int>, keys);
    QFETCH(double, zoom);
    SampleForm form;
    QVERIFY(showAndWait(form));
    for (const int key : keys)
        QVERIFY(pressZoomKey(form, Qt::Key(key)));
    QCOMPARE(form.zoom(), zoom);
    // Window and button must have grown by the same factor, which shows that the keys lay out the
    // controls anew and do not just change the stored zoom.
    QCOMPARE(form.size(), QSize(400, 300) * zoom);
    QCOMPARE(form.button->geometry(), QRect(QPoint(200, 20) * zoom, QSize(80, 30) * zoom));
}

void FormsTest::wheelWithCtrlZooms_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::newRow("over the window") << QPoint(300, 2400);
    QTest::newRow("over the list") << QPoint(4000, 1800);
}

void FormsTest::wheelWithCtrlZooms()
{
    QFETCH(QPoint, twips);
    SampleForm form;
    for (int row = 0; row < 40; ++row)
        form.list->AddItem(QString::number(row));
    QVERIFY(showAndWait(form));
    // Sends the wheel to whatever lies under the point, as a real one would reach it: the control
    // found there, or the window where there is none. The position is computed on each call
    // because the zoom moves it: 4000 twips are 267 pixels at zoom 1 and 333 at 1.25.
    const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWidget *target = form.childAt(pixelsOf(form, twips));
        if (!target)
            target = &form;
        const QPointF at = target->mapFrom(&form, QPointF(pixelsOf(form, twips)));
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 1.25);
    turn(120, Qt::ControlModifier);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 1.25);
    // Forty rows do not fit in a list 100 pixels high, so it could scroll. Still being at 0 shows
    // that the turns with Ctrl were used for the zoom alone.
    QCOMPARE(form.list->verticalScrollBar()->value(), 0);
    turn(-120, Qt::NoModifier);
    QCOMPARE(form.zoom(), 1.25);
}

void FormsTest::zoomKeepsTwipsAndTopLeft()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    const QPoint topLeft = form.pos();
    form.label->SetLeft(615);
    form.setZoom(1.5);
    QCOMPARE(form.pos(), topLeft);
    QCOMPARE(form.label->Left(), 615.0f);
    QCOMPARE(form.label->twipsGeometry().x(), 615.0);
    const int before = form.label->x();
    // At zoom 1.5 a pixel is 10 twips, so 100 twips more must move the label by 10 pixels.
    // Comparing the difference leaves out how the starting position of 61.5 pixels was rounded.
    form.label->SetLeft(form.label->Left() + 100.0f);
    QCOMPARE(form.label->x() - before, 10);
    QCOMPARE(form.label->font().pixelSize(), 18);
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included below, after the definition.
DEMO_TEST_MAIN(FormsTest)
#include "tst_forms.moc"
