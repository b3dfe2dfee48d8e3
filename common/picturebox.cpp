// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include "accessiblerole.h"
#include "form.h"

#include <QPainter>
#include <QtMath>

namespace forms {

PictureBox::PictureBox(Form &form, const QString &name, const QRectF &twips,
                       std::shared_ptr<const Picture> picture, std::optional<QColor> backColour)
    : QWidget(&form)
    , Control(this, form, name, twips)
    , picture_(std::move(picture))
    , backColour_(backColour)
{
    // Before the name is set, which a listening screen reader hears of.
    installAccessibleRole<PictureBox, QAccessible::Graphic>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on a picture is a click on a control, not on the window under it.
    setAttribute(Qt::WA_NoMousePropagation);
    if (picture_)
        setAccessibleName(picture_->accessibleName());
}

void PictureBox::addLine(const Line &line)
{
    lines_.push_back(line);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, face());
    for (const Line &line : lines_)
        line.paint(painter, form()->scale());
}

void PictureBox::changeEvent(QEvent *event)
{
    // Without a back colour of its own the box shows the palette's.
    if (event->type() == QEvent::PaletteChange)
        face_ = QPixmap();
    QWidget::changeEvent(event);
}

const QPixmap &PictureBox::face()
{
    const qreal ratio = devicePixelRatioF();
    const double zoom = form()->scale().zoom();
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (face_.size() == pixels && face_.devicePixelRatio() == ratio && faceZoom_ == zoom)
        return face_;
    faceZoom_ = zoom;
    face_ = QPixmap(pixels);
    face_.setDevicePixelRatio(ratio);
    face_.fill(backColour_.value_or(palette().color(QPalette::Button)));
    if (picture_) {
        QPainter painter(&face_);
        const double pixelsPerTwip = form()->scale().pixelsPerTwip();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        painter.setClipRect(QRect(QPoint(0, 0), picture_->naturalSize()));
        picture_->paint(painter);
    }
    return face_;
}

} // namespace forms
