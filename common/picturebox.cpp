#include "picturebox.h"

#include "form.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

PictureBox::PictureBox(Form &form, const QString &name, const QRectF &twips,
                       std::shared_ptr<const Picture> picture, std::optional<QColor> backColour)
    : QWidget(&form)
    , Control(this, form, name, twips)
    , picture_(std::move(picture))
    , backColour_(backColour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::addLine(const Line &line)
{
    lines_.push_back(line);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColour_.value_or(palette().color(QPalette::Button)));
    const TwipsScale &scale = form()->scale();
    if (picture_) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale.pixelsPerTwip(), scale.pixelsPerTwip());
        painter.setClipRect(QRect(QPoint(0, 0), picture_->naturalSize()), Qt::IntersectClip);
        picture_->paint(painter);
        painter.restore();
    }
    for (const Line &line : lines_)
        line.paint(painter, scale);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace forms
