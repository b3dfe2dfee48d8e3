#include "form.h"

#include "control.h"
#include "dialogprompt.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

Form::Form(const QString &caption, QSize clientTwips, const FontSpec &font, QWidget *parent)
    : QWidget(parent)
    , clientTwips_(clientTwips)
    , font_(font)
    , prompt_(std::make_unique<DialogPrompt>()) {
    setWindowTitle(caption);
    applyScale();
}

Form::~Form() {
    // Controls go first, while the window they belong to is still whole.
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(controls);
}

QString Form::Caption() const {
    return windowTitle();
}

void Form::SetCaption(const QString &caption) {
    setWindowTitle(caption);
}

void Form::SetBackColor(QColor colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

void Form::setZoom(double zoom) {
    scale_ = TwipsScale(zoom);
    applyScale();
}

void Form::addLine(const Line &line) {
    lines_.push_back(line);
    update();
}

PromptReply Form::InputBox(const QString &promptText, const QString &title) {
    return prompt_->ask(this, promptText, title);
}

void Form::setPrompt(std::unique_ptr<Prompt> prompt) {
    prompt_ = std::move(prompt);
}

void Form::setVisible(bool visible) {
    if (visible && !loaded_) {
        loaded_ = true;
        Load();
    }
    QWidget::setVisible(visible);
}

void Form::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    for (const Line &line : lines_)
        line.paint(painter, scale_);
}

void Form::mousePressEvent(QMouseEvent *event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Form::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

void Form::closeEvent(QCloseEvent *event) {
    closed_ = true;
    event->accept();
}

void Form::applyScale() {
    setFont(font_.toFont(scale_));
    setFixedSize(scale_.toPixels(QSizeF(clientTwips_)));
    for (QObject *child : children()) {
        if (auto *control = dynamic_cast<Control *>(child))
            control->applyScale(scale_);
    }
    update();
}

} // namespace forms
