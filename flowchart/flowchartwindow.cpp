// SPDX-License-Identifier: MIT
#include "flowchartwindow.h"

#include "commandbutton.h"
#include "decisionpicture.h"
#include "downarrowpicture.h"
#include "label.h"
#include "picturebox.h"
#include "statementgrouppicture.h"
#include "terminalpicture.h"
#include "timer.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace {

const QColor BackColour(192, 255, 192);
const QColor ConnectorColour(128, 128, 255);

// Form1 and its controls: client area, then left, top, width and height, all in twips.
namespace layout {
constexpr QSize Form1(6675, 5190);

constexpr QRectF Picture1(2520, 360, 1455, 615);
constexpr QRectF Picture2(2520, 360, 1455, 615);
constexpr QRectF Picture3_0(3120, 960, 255, 450);
constexpr QRectF Picture4(2150, 1380, 2295, 975);
constexpr QRectF Picture5(2180, 1348, 2195, 975);
constexpr QRectF Picture8(148, 2400, 1575, 615);
constexpr QRectF Picture9(120, 2400, 1695, 615);
constexpr QRectF Picture10(4840, 2400, 1695, 615);
constexpr QRectF Picture11(4838, 2400, 1695, 615);
constexpr QRectF Picture12(2628, 3960, 1575, 615);
constexpr QRectF Picture13(2640, 3960, 1575, 615);

// The containers of the branch connectors.
constexpr QRectF Picture7(600, 1800, 1575, 560);
constexpr QRectF Picture16(4320, 1850, 1935, 560);

// The connectors, from and to in their container's twips, widths in pixels.
enum class Container { Window, Picture7, Picture16 };
struct Connector
{
    const char *name;
    Container container;
    QPoint from;
    QPoint to;
    int widthPixels;
};
constexpr Connector Connectors[] = {
    {"Line1", Container::Picture7, {260, 0}, {1560, 0}, 8},
    {"Line2", Container::Picture7, {240, 550}, {240, 0}, 4},
    {"Line3", Container::Picture7, {240, 480}, {300, 240}, 3},
    {"Line6_0", Container::Picture7, {220, 480}, {180, 240}, 3},
    {"Line8", Container::Picture16, {0, 0}, {1400, 0}, 8},
    {"Line7", Container::Picture16, {1440, 550}, {1440, 0}, 4},
    {"Line5_0", Container::Picture16, {1440, 600}, {1500, 360}, 3},
    {"Line5_1", Container::Picture16, {1460, 760}, {1360, 360}, 3},
    {"Line4", Container::Picture16, {1240, 1320}, {1200, 1080}, 3},
    {"Line10_0", Container::Window, {840, 3000}, {840, 3480}, 5},
    {"Line10_1", Container::Window, {5760, 3000}, {5760, 3480}, 5},
    {"Line9", Container::Window, {840, 3480}, {5760, 3480}, 5},
    {"Line10_2", Container::Window, {3360, 3480}, {3360, 3960}, 5},
    {"Line6_1", Container::Window, {3340, 3960}, {3300, 3720}, 3},
    {"Line6_2", Container::Window, {3380, 3960}, {3440, 3720}, 3},
};

constexpr QRectF Label1(1080, 1320, 855, 375);
constexpr QRectF Label2(4560, 1320, 1095, 495);
constexpr QRectF Command1(360, 4200, 1215, 615);
constexpr QRectF Command2(4920, 4200, 1335, 615);

// The x of the connectors that meet the middle of a figure: the arrow below the start terminal,
// the branch connectors at the statement groups, the last connector above the end terminal.
constexpr double StartTerminalX = 3216;
constexpr double StatementGroup1X = 840;
constexpr double StatementGroup2X = 5760;
constexpr double EndTerminalX = 3360;
} // namespace layout

// Timer1 steps the chart every 800 ms after Start.
constexpr int StepInterval = 800;

const forms::FontSpec OutcomeFont(QStringLiteral("宋体"), 14.25, true);
const forms::FontSpec ButtonFont(QStringLiteral("宋体"), 14.25);

forms::PictureBox *pictureBox(forms::Form &form, const char *name, const QRectF &twips,
                              std::shared_ptr<const forms::Picture> picture,
                              std::optional<QColor> back = BackColour)
{
    return new forms::PictureBox(form, QLatin1String(name), twips, std::move(picture), back);
}

forms::Label *outcomeLabel(forms::Form &form, const char *name, const QRectF &twips,
                           const QString &caption)
{
    auto *label = new forms::Label(form, QLatin1String(name), twips, caption, OutcomeFont);
    label->setBackColor(BackColour);
    return label;
}

forms::CommandButton *button(forms::Form &form, const char *name, const QRectF &twips,
                             const QString &caption)
{
    return new forms::CommandButton(form, QLatin1String(name), twips, caption, ButtonFont);
}

// Each face is centred on its connector's x, counted from the left edge of its box.
std::shared_ptr<const forms::Picture> terminal(const QString &caption, const FigureColours &colours,
                                               double connectorX, const QRectF &box)
{
    return std::make_shared<TerminalPicture>(caption, colours, connectorX - box.x());
}

std::shared_ptr<const forms::Picture> statementGroup(int number, const FigureColours &colours,
                                                     double connectorX, const QRectF &box)
{
    return std::make_shared<StatementGroupPicture>(number, colours, connectorX - box.x());
}

} // namespace

FlowchartWindow::FlowchartWindow(QWidget *parent)
    : Form(QStringLiteral("Brelvo"), layout::Form1, forms::FontSpec::systemDefault(), parent)
    , Picture1(pictureBox(*this, "Picture1", layout::Picture1,
                          terminal(QStringLiteral("开始"), FigureColours::idle(),
                                   layout::StartTerminalX, layout::Picture1)))
    , Picture2(pictureBox(*this, "Picture2", layout::Picture2,
                          terminal(QStringLiteral("开始"), FigureColours::lit(),
                                   layout::StartTerminalX, layout::Picture2)))
    , Picture3_0(
          pictureBox(*this, "Picture3_0", layout::Picture3_0, std::make_shared<DownArrowPicture>()))
    , Picture4(pictureBox(*this, "Picture4", layout::Picture4, DecisionPicture::idle()))
    , Picture5(pictureBox(*this, "Picture5", layout::Picture5, DecisionPicture::lit()))
    // The only box without a back colour of its own: it shows the system's face colour.
    , Picture8(pictureBox(
          *this, "Picture8", layout::Picture8,
          statementGroup(1, FigureColours::idle(), layout::StatementGroup1X, layout::Picture8),
          std::nullopt))
    , Picture9(pictureBox(
          *this, "Picture9", layout::Picture9,
          statementGroup(1, FigureColours::lit(), layout::StatementGroup1X, layout::Picture9)))
    , Picture10(pictureBox(
          *this, "Picture10", layout::Picture10,
          statementGroup(2, FigureColours::idle(), layout::StatementGroup2X, layout::Picture10)))
    , Picture11(pictureBox(
          *this, "Picture11", layout::Picture11,
          statementGroup(2, FigureColours::lit(), layout::StatementGroup2X, layout::Picture11)))
    , Picture12(pictureBox(*this, "Picture12", layout::Picture12,
                           terminal(QStringLiteral("结束"), FigureColours::idle(),
                                    layout::EndTerminalX, layout::Picture12)))
    , Picture13(pictureBox(*this, "Picture13", layout::Picture13,
                           terminal(QStringLiteral("结束"), FigureColours::lit(),
                                    layout::EndTerminalX, layout::Picture13)))
    , Picture7(pictureBox(*this, "Picture7", layout::Picture7, nullptr))
    , Picture16(pictureBox(*this, "Picture16", layout::Picture16, nullptr))
    , Label1(outcomeLabel(*this, "Label1", layout::Label1, QStringLiteral("True")))
    , Label2(outcomeLabel(*this, "Label2", layout::Label2, QStringLiteral("False")))
    , Command1(button(*this, "Command1", layout::Command1, QStringLiteral("开始")))
    , Command2(button(*this, "Command2", layout::Command2, QStringLiteral("步进")))
    , Timer1(new forms::Timer(QStringLiteral("Timer1"), this))
    , delay_(forms::PacedDelay::Pump::WhileWaiting, this)
{
    setBackColor(BackColour);
    addConnectors();
    stackControls();
    allowSlowMotion();
    setPresenterNext(Command2);
    setPresenterBack(Command1);
    describeForScreenReaders();

    connect(Command1, &forms::CommandButton::clicked, this, &FlowchartWindow::start);
    connect(Command2, &forms::CommandButton::clicked, this, &FlowchartWindow::step);
    connect(Timer1, &forms::Timer::timeout, this, &FlowchartWindow::step);
}

void FlowchartWindow::dell(int k)
{
    delay_.dell(k);
}

// The lit pictures and both outcome labels are hidden at start.
void FlowchartWindow::load()
{
    Picture2->setShown(false);
    Picture5->setShown(false);
    Picture9->setShown(false);
    Picture11->setShown(false);
    Picture13->setShown(false);
    Label1->setShown(false);
    Label2->setShown(false);
    sequencer_.setPassNo(0);
}

void FlowchartWindow::step()
{
    sequencer_.step(*this);
}

void FlowchartWindow::start()
{
    sequencer_.start(*this);
}

void FlowchartWindow::flash(forms::Control &c)
{
    for (int i = 1; i <= 8; ++i) {
        c.setShown(!c.isShown());
        dell(18);
    }
}

void FlowchartWindow::flash2(forms::Control &a, forms::Control &b)
{
    for (int i = 1; i <= 8; ++i) {
        a.setShown(!a.isShown());
        b.setShown(!b.isShown());
        dell(28);
    }
}

void FlowchartWindow::flashFigure(Figure figure)
{
    switch (figure) {
    case Figure::StartTerminal:
        flashAndAnnounce(*Picture1, *Picture2);
        break;
    case Figure::Decision:
        flashAndAnnounce(*Picture4, *Picture5);
        break;
    case Figure::StatementGroup1:
        flashAndAnnounce(*Picture8, *Picture9);
        break;
    case Figure::StatementGroup2:
        flashAndAnnounce(*Picture10, *Picture11);
        break;
    case Figure::EndTerminal:
        flashAndAnnounce(*Picture12, *Picture13);
        break;
    }
}

void FlowchartWindow::flashOutcome(Outcome outcome)
{
    forms::Label &label = outcome == Outcome::True ? *Label1 : *Label2;
    announce(label.text());
    flash(label);
}

// A screen reader says the figure's name as its lit picture first shows, in the flash's first
// event pump.
void FlowchartWindow::flashAndAnnounce(forms::PictureBox &idle, forms::PictureBox &lit)
{
    announce(lit.accessibleName());
    flash2(idle, lit);
}

void FlowchartWindow::setTicking(bool ticking)
{
    Timer1->setInterval(ticking ? StepInterval : 0);
}

void FlowchartWindow::addConnectors()
{
    for (const layout::Connector &connector : layout::Connectors) {
        const forms::Line line(connector.from, connector.to, ConnectorColour,
                               connector.widthPixels);
        switch (connector.container) {
        case layout::Container::Window:
            addLine(line);
            break;
        case layout::Container::Picture7:
            Picture7->addLine(line);
            break;
        case layout::Container::Picture16:
            Picture16->addLine(line);
            break;
        }
    }
}

// Bottom first. The decision lies over the end of the left branch connector and the arrow over
// the top of the decision's box; the right container lies over the decision's box, which the
// diamond keeps clear of, so its connector starts right at the tip; statement group 2 lies over
// that container's bottom edge. Each lit picture lies over its idle one.
void FlowchartWindow::stackControls()
{
    const std::initializer_list<QWidget *> bottomFirst = {
        Picture7, Picture4, Picture5, Picture3_0, Picture16, Picture10, Picture11};
    for (QWidget *control : bottomFirst)
        control->raise();
}

// The figures are named by their pictures; the connector containers show nothing but lines. A
// lit picture shows only while its figure flashes, so a screen reader that reaches it then says
// which step runs.
void FlowchartWindow::describeForScreenReaders()
{
    Picture7->setAccessibleName(QStringLiteral("连线"));
    Picture16->setAccessibleName(QStringLiteral("连线"));
    for (forms::PictureBox *lit : {Picture2, Picture5, Picture9, Picture11, Picture13})
        lit->setAccessibleDescription(QStringLiteral("正在执行"));
}
