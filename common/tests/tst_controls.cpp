// SPDX-License-Identifier: MIT
// The controls of the forms layer on real widgets: the shown flag, a label's unclamped left edge,
// button captions and faces, pictures and lines in twips, clipped and drawn at the screen's
// resolution, and text boxes.
#include "commandbutton.h"
#include "demotest.h"
#include "form.h"
#include "formtesting.h"
#include "label.h"
#include "picturebox.h"
#include "sampleform.h"
#include "testcolours.h"
#include "textbox.h"
#include "windowprobe.h"

#include <QPainter>
#include <QSignalSpy>

#include <memory>

using namespace forms;
using namespace testcolours;

namespace {

// Fills its natural size with one colour, so a grab shows exactly where it is drawn.
class SolidPicture : public Picture
{
public:
    SolidPicture(QSize size, QColor colour)
        : size_(size)
        , colour_(colour)
    {}
    QSize naturalSize() const override { return size_; }
    void paint(QPainter &painter) const override
    {
        painter.fillRect(QRect(QPoint(0, 0), size_), colour_);
    }

private:
    QSize size_;
    QColor colour_;
};

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void shownIsTheControlsOwnFlag();
    void labelLeftIsNeverClamped_data();
    void labelLeftIsNeverClamped();
    void buttonCaptionShowsAtOnce();
    void buttonFaceIsPaintedInItsBackColour_data();
    void buttonFaceIsPaintedInItsBackColour();
    void pictureIsUnscaledAndClipped_data();
    void pictureIsUnscaledAndClipped();
    void linesAreClippedToTheirContainer();
    void lineWidthIsInPixels();
    void picturesAndLinesAreDrawnAtTheScreensResolution_data();
    void picturesAndLinesAreDrawnAtTheScreensResolution();
    void textBoxShowsTheStartOfAProgramSetText();
};

void ControlsTest::shownIsTheControlsOwnFlag()
{
    SampleForm form;
    QVERIFY(form.label->isShown());
    form.label->setShown(false);
    QVERIFY(!form.label->isShown());
    form.picture->setShown(false);
    form.picture->setShown(!form.picture->isShown());
    QVERIFY(form.picture->isShown());
    QVERIFY(showAndWait(form));
    QVERIFY(!form.label->isVisible());
    QVERIFY(form.picture->isVisible());
}

void ControlsTest::labelLeftIsNeverClamped_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("pixelX");
    QTest::newRow("inside") << 615.0f << 41;
    QTest::newRow("partly outside on the left") << -85.0f << -6;
    QTest::newRow("wholly outside on the left") << -3000.0f << -200;
    QTest::newRow("wholly outside on the right") << 10615.0f << 708;
}

void ControlsTest::labelLeftIsNeverClamped()
{
    QFETCH(float, left);
    QFETCH(int, pixelX);
    SampleForm form;
    form.label->setLeft(left);
    QCOMPARE(form.label->left(), left);
    QCOMPARE(form.label->x(), pixelX);
    QCOMPARE(form.label->y(), 20);
    QCOMPARE(form.label->width(), 80);
}

void ControlsTest::buttonCaptionShowsAtOnce()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    QSignalSpy clicks(form.button, &CommandButton::clicked);
    form.button->setText(QStringLiteral("继续"));
    QCOMPARE(form.button->text(), QStringLiteral("继续"));
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void ControlsTest::buttonFaceIsPaintedInItsBackColour_data()
{
    QTest::addColumn<double>("zoom");
    addZoomRows("face", {1.0, 2.0});
}

void ControlsTest::buttonFaceIsPaintedInItsBackColour()
{
    QFETCH(double, zoom);
    SampleForm form;
    form.button->setBackColor(ButtonFace);
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    // The face, away from the caption in the middle.
    QCOMPARE(probe.colourAt(QPoint(3060, 360)), ButtonFace);
    QCOMPARE(probe.colourAt(QPoint(4140, 690)), ButtonFace);
    QVERIFY(probe.countColour(SampleForm::ButtonTwips.toRect(), ButtonFace) >
            probe.area(SampleForm::ButtonTwips.toRect()) / 2);
    // The caption grows with the window although the face is styled.
    QCOMPARE(form.button->font().pixelSize(), qRound(12 * zoom));
}

void ControlsTest::pictureIsUnscaledAndClipped_data()
{
    QTest::addColumn<double>("zoom");
    addZoomRows("picture", {1.0, 2.0});
}

void ControlsTest::pictureIsUnscaledAndClipped()
{
    QFETCH(double, zoom);
    Form form(QStringLiteral("picture"), QSize(3000, 3000));
    form.setBackColor(Green);
    // A picture wider than its box, and a box taller than its picture.
    new PictureBox(form, QStringLiteral("Picture1"), QRectF(300, 300, 1500, 1500),
                   std::make_shared<SolidPicture>(QSize(3000, 900), Red), Blue);
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    QCOMPARE(probe.size(), QSize(200, 200) * zoom);
    QCOMPARE(probe.colourAt(QPoint(315, 315)), Red);
    QCOMPARE(probe.colourAt(QPoint(1785, 1185)), Red);
    QCOMPARE(probe.colourAt(QPoint(1785, 1215)), Blue);
    QCOMPARE(probe.colourAt(QPoint(1830, 600)), Green);
    // Red all over the picture's 1500 by 900 twips in the box, and nowhere else.
    const QRect drawn(300, 300, 1500, 900);
    QCOMPARE(probe.countColour(drawn, Red), probe.area(drawn));
    QCOMPARE(probe.countColour(Red), probe.area(drawn));
}

void ControlsTest::linesAreClippedToTheirContainer()
{
    Form form(QStringLiteral("lines"), QSize(3000, 3000));
    form.setBackColor(Green);
    auto *box = new PictureBox(form, QStringLiteral("Picture1"), QRectF(600, 600, 1500, 1500),
                               nullptr, Green);
    box->addLine(Line(QPoint(0, 750), QPoint(3000, 750), Blue, 4));
    box->addLine(Line(QPoint(2000, 2000), QPoint(2500, 2500), Red, 3));
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    QCOMPARE(probe.colourAt(QPoint(1500, 1350)), Blue);
    QCOMPARE(probe.colourAt(QPoint(2250, 1350)), Green);
    QCOMPARE(probe.countColour(QRect(2100, 0, 900, 3000), Blue, LineTolerance), 0);
    QCOMPARE(probe.countColour(Red, LineTolerance), 0);
}

void ControlsTest::lineWidthIsInPixels()
{
    Form form(QStringLiteral("lines"), QSize(3000, 3000));
    form.setBackColor(Green);
    form.addLine(Line(QPoint(1500, 300), QPoint(1500, 2700), Connector, 5));
    QVERIFY(showAndWait(form));
    const WindowProbe probe(form);
    // One row of device pixels across the line: five pixels' worth of them in its colour, within
    // a device pixel where five pixels are not a whole number of them.
    const QImage row = probe.copy(QRect(0, 100, 200, 1));
    int across = 0;
    for (int x = 0; x < row.width(); ++x)
        across += row.pixelColor(x, 0) == Connector;
    QVERIFY2(qAbs(across - 5 * probe.devicePixelRatio()) < 1,
             qPrintable(QStringLiteral("%1 device pixels at a ratio of %2")
                            .arg(across)
                            .arg(probe.devicePixelRatio())));
    QCOMPARE(probe.colourAt(QPoint(1500, 1500)), Connector);
}

void ControlsTest::picturesAndLinesAreDrawnAtTheScreensResolution_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Edge>("edge");
    // Edges that fall inside a pixel.
    addZoomRows("right side of the picture", {1.0, 2.0},
                Edge{QPointF(1057, 600), QPoint(-1, 0), Blue, Red});
    addZoomRows("bottom of the picture", {1.0, 2.0},
                Edge{QPointF(600, 757), QPoint(0, -1), Blue, Red});
    // Five pixels wide at 100 %: 37.5 twips either side of its middle.
    addZoomRows("left side of the line", {1.0, 2.0},
                Edge{QPointF(2212.5, 1500), QPoint(1, 0), Green, Connector});
    addZoomRows("right side of the line", {1.0, 2.0},
                Edge{QPointF(2287.5, 1500), QPoint(-1, 0), Green, Connector});
}

// At every device pixel ratio each edge lies where its twips put it, sharp to a device pixel.
void ControlsTest::picturesAndLinesAreDrawnAtTheScreensResolution()
{
    QFETCH(double, zoom);
    QFETCH(Edge, edge);
    Form form(QStringLiteral("resolution"), QSize(3000, 3000));
    form.setBackColor(Green);
    new PictureBox(form, QStringLiteral("Picture1"), QRectF(300, 300, 1500, 1500),
                   std::make_shared<SolidPicture>(QSize(757, 457), Red), Blue);
    form.addLine(Line(QPoint(2250, 300), QPoint(2250, 2700), Connector, 5));
    form.setZoom(zoom);
    QVERIFY(showAndWait(form));
    QVERIFY(isSharpAt(form, edge));
}

void ControlsTest::textBoxShowsTheStartOfAProgramSetText()
{
    SampleForm form;
    QVERIFY(showAndWait(form));
    form.text->setFocus();
    const QString longText = QStringLiteral("1.41421356237309504880168872420969807856967187537694");
    form.text->showText(longText);
    QCOMPARE(form.text->text(), longText);
    QCOMPARE(form.text->cursorPosition(), 0);

    form.text->end(false);
    QTest::keyClicks(form.text, QStringLiteral("9"));
    QCOMPARE(form.text->text(), longText + QStringLiteral("9"));
}

DEMO_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
