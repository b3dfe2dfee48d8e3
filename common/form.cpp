// SPDX-License-Identifier: MIT
#include "form.h"

#include "accessiblerole.h"
#include "announcer.h"
#include "backcolor.h"
#include "control.h"
#include "dialogprompt.h"
#include "ladder.h"
#include "screenfit.h"
#include "timer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>
#include <QWindow>

namespace forms {

namespace {

// What the title adds to the caption in slow motion: "Brelvo — 慢放 50%".
QString slowMotionSuffix(double pace)
{
    return QStringLiteral(" — 慢放 %1%").arg(qRound(pace * 100));
}

// F11 and the platform's own full-screen key, each once: a key bound twice would be ambiguous
// and do nothing.
QList<QKeySequence> fullScreenKeys()
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

} // namespace

Form::Form(const QString &caption, QSize clientTwips, const FontSpec &font, QWidget *parent)
    : QWidget(parent)
    , caption_(caption)
    , clientTwips_(clientTwips)
    , font_(font)
    , prompt_(std::make_unique<DialogPrompt>())
{
    // A window of a fixed size does not maximise: the window manager offers no maximise button.
    if (!parent)
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // A window, whose title a screen reader reads, where a mere container would not have one;
    // before the title is set, which a listening reader hears of.
    installAccessibleRole<Form, QAccessible::Window>();
    updateTitle();
    applyScale();

    addKey(QKeySequence::ZoomIn, &Form::zoomIn);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &Form::zoomIn);
    addKey(QKeySequence::ZoomOut, &Form::zoomOut);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            [this] { setZoom(1.0); });

    auto *toggleKey = new QShortcut(this);
    toggleKey->setKeys(fullScreenKeys());
    connect(toggleKey, &QShortcut::activated, this, &Form::toggleFullScreen);
    auto *slideshowKey = new QShortcut(this);
    slideshowKey->setKeys({QKeySequence(Qt::Key_F5), QKeySequence(Qt::SHIFT | Qt::Key_F5)});
    connect(slideshowKey, &QShortcut::activated, this, &Form::enterFullScreen);
    // Only in full screen, so that Esc means nothing else anywhere else.
    leaveFullScreenKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreenKey_->setEnabled(false);
    connect(leaveFullScreenKey_, &QShortcut::activated, this, &Form::leaveFullScreen);
}

Form::~Form()
{
    // Controls go first, while the window they belong to is still whole.
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(controls);
}

void Form::setCaption(const QString &caption)
{
    caption_ = caption;
    updateTitle();
}

void Form::setBackColor(QColor colour)
{
    forms::setBackColor(*this, colour);
}

void Form::setZoom(double zoom)
{
    if (zoom == zoom_ || isFullScreen())
        return;
    const QPoint topLeft = pos();
    zoom_ = zoom;
    scale_ = TwipsScale(zoom);
    applyScale();
    if (isWindow() && isVisible())
        keepFrameOnScreen(topLeft);
    emit zoomChanged(zoom);
}

void Form::zoomIn()
{
    const double larger = ZoomSteps.above(zoom());
    if (isWindow() && screen() &&
        !ScreenFit::fits(clientTwips_, larger, frameMargins(),
                         screen()->availableGeometry().size()))
        return;
    setZoom(larger);
}

void Form::zoomOut()
{
    setZoom(ZoomSteps.below(zoom()));
}

void Form::enterFullScreen()
{
    if (!isWindow() || isFullScreen())
        return;
    allowAnySize();
    showFullScreen();
}

void Form::leaveFullScreen()
{
    if (!isFullScreen())
        return;
    // The fixed size first, so that the window manager frames the window as one that does not
    // resize again.
    setFixedSize(clientPixels(TwipsScale(zoom_)));
    showNormal();
}

void Form::toggleFullScreen()
{
    if (isFullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
}

void Form::setPace(double pace)
{
    if (!slowMotion_ || !PaceSteps.isStep(pace) || pace == pace_)
        return;
    pace_ = pace;
    for (Timer *timer : findChildren<Timer *>())
        timer->setPace(pace_);
    updateTitle();
    emit paceChanged(pace_);
}

void Form::slowDown()
{
    setPace(PaceSteps.below(pace_));
}

void Form::speedUp()
{
    setPace(PaceSteps.above(pace_));
}

void Form::allowSlowMotion()
{
    slowMotion_ = true;
    addKey(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), &Form::slowDown);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_BracketRight), &Form::speedUp);
}

void Form::setPresenterNext(QAbstractButton *button)
{
    presenterNext_ = button;
    addPresenterKeys();
}

void Form::setPresenterBack(QAbstractButton *button)
{
    presenterBack_ = button;
    presenterBackClicksWindow_ = false;
    addPresenterKeys();
}

void Form::setPresenterBackToWindowClick()
{
    presenterBack_ = nullptr;
    presenterBackClicksWindow_ = true;
    addPresenterKeys();
}

void Form::addPresenterKeys()
{
    if (presenterKeys_)
        return;
    presenterKeys_ = true;
    addKey(QKeySequence(Qt::Key_PageDown), &Form::presenterNext);
    addKey(QKeySequence(Qt::Key_PageUp), &Form::presenterBack);
}

void Form::presenterNext()
{
    if (presenterNext_)
        presenterNext_->click();
}

void Form::presenterBack()
{
    if (presenterBack_)
        presenterBack_->click();
    else if (presenterBackClicksWindow_)
        emit clicked();
}

// With a screen reader listening, the keypad's Page Up and Page Down are its own review keys: they
// pass the presenter keys by and reach it as key presses. The main keys stay the remote's.
bool Form::isScreenReaderKey(const QKeyEvent &key) const
{
    return presenterKeys_ && (key.modifiers() & Qt::KeypadModifier) &&
           (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) &&
           QAccessible::isActive();
}

void Form::announce(const QString &text)
{
    if (!announcer_) {
        if (!QAccessible::isActive())
            return;
        announcer_ = new Announcer(this);
    }
    announcer_->announce(text);
}

void Form::addLine(const Line &line)
{
    lines_.push_back(line);
    update();
}

PromptReply Form::inputBox(const QString &promptText, const QString &title)
{
    return prompt_->ask(this, promptText, title);
}

void Form::setPrompt(std::unique_ptr<Prompt> prompt)
{
    prompt_ = std::move(prompt);
}

void Form::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        load();
    }
    QWidget::setVisible(visible);
}

bool Form::event(QEvent *event)
{
    // Taken as the window's own key, so that no shortcut acts on it.
    if (event->type() == QEvent::ShortcutOverride &&
        isScreenReaderKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(clientOrigin_);
    for (const Line &line : lines_)
        line.paint(painter, scale_);
}

void Form::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    // In full screen the margins around the client area are not the window's surface.
    const QRect client(clientOrigin_, clientPixels(scale_));
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       client.contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void Form::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    event->accept();
}

void Form::wheelEvent(QWheelEvent *event)
{
    if (!zoomByWheel(event))
        QWidget::wheelEvent(event);
}

void Form::resizeEvent(QResizeEvent *event)
{
    if (isFullScreen())
        fitFullScreen();
    QWidget::resizeEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isFullScreen() != wasFullScreen_) {
        wasFullScreen_ = isFullScreen();
        leaveFullScreenKey_->setEnabled(wasFullScreen_);
        if (wasFullScreen_) {
            allowAnySize();
            fitFullScreen();
        } else {
            scale_ = TwipsScale(zoom_);
            clientOrigin_ = QPoint();
            applyScale();
        }
    }
    QWidget::changeEvent(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && zoomByWheel(static_cast<QWheelEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Form::watchControl(QWidget *control)
{
    // Ctrl with the wheel zooms wherever the pointer is, also over a list that would scroll
    // (its wheel events go to its viewport).
    control->installEventFilter(this);
    for (QWidget *part : control->findChildren<QWidget *>())
        part->installEventFilter(this);
}

bool Form::zoomByWheel(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int steps = event->angleDelta().y();
    if (steps > 0)
        zoomIn();
    else if (steps < 0)
        zoomOut();
    event->accept();
    return true;
}

void Form::addKey(const QKeySequence &keys, void (Form::*action)())
{
    connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
}

void Form::updateTitle()
{
    setWindowTitle(pace_ < 1.0 ? caption_ + slowMotionSuffix(pace_) : caption_);
}

void Form::applyScale()
{
    setFont(font_.toFont(scale_));
    if (!isFullScreen())
        setFixedSize(clientPixels(scale_));
    for (QObject *child : children()) {
        if (auto *control = dynamic_cast<Control *>(child))
            control->applyScale(scale_);
    }
    update();
}

// The client area at the largest scale at which it fits the screen whole, centred.
void Form::fitFullScreen()
{
    const double largest = ScreenFit::largestScale(clientTwips_, size());
    const QSize client = clientPixels(TwipsScale(largest));
    const QPoint origin((width() - client.width()) / 2, (height() - client.height()) / 2);
    if (largest == scale_.zoom() && origin == clientOrigin_)
        return;
    scale_ = TwipsScale(largest);
    clientOrigin_ = origin;
    applyScale();
}

QSize Form::clientPixels(const TwipsScale &scale) const
{
    return scale.toPixels(QSizeF(clientTwips_));
}

void Form::allowAnySize()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::keepFrameOnScreen(QPoint topLeft)
{
    const QRect frame(topLeft, size().grownBy(frameMargins()));
    move(screen() ? ScreenFit::keptInside(frame, screen()->availableGeometry()) : topLeft);
}

// The window manager's title bar and borders, once it has framed the window; none before.
QMargins Form::frameMargins() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

} // namespace forms
