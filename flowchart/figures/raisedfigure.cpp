// SPDX-License-Identifier: MIT
#include "raisedfigure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

QFont labelFont(const QString &family)
{
    QFont font(family);
    // The painter's unit is a twip here, so a pixel size counts twips; a point size would also
    // depend on the device's resolution.
    font.setPixelSize(RaisedFigure::LabelTwips);
    return font;
}

} // namespace

RaisedFigure::RaisedFigure(QSize naturalSize, const FigureColours &colours,
                           const QPainterPath &face, const QString &label, const QString &digit)
    : naturalSize_(naturalSize)
    , colours_(colours)
    , face_(face)
    , label_(label)
    , digit_(digit)
{}

void RaisedFigure::paint(QPainter &painter) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // The order matters: each fill covers the one before, so only the rims of the copies that
    // stick out by CopyShift stay visible.
    painter.fillPath(face_.translated(-CopyShift, -CopyShift), colours_.light);
    painter.fillPath(face_.translated(CopyShift, CopyShift), colours_.dark);
    painter.fillPath(face_, colours_.face);
    if (faceStroke_ > 0) {
        // Half the stroke falls outside the face and covers that much of the rims. Miter joins
        // keep sharp corners pointed.
        painter.strokePath(
            face_, QPen(colours_.face, faceStroke_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    painter.restore();
    paintLabel(painter);
}

void RaisedFigure::paintLabel(QPainter &painter) const
{
    const QFont song = labelFont(QStringLiteral("宋体"));
    const QFont times = labelFont(QStringLiteral("Times New Roman"));
    const QFontMetricsF songMetrics(song);
    const QFontMetricsF timesMetrics(times);
    const double labelWidth = songMetrics.horizontalAdvance(label_);
    // An empty digit adds no width, so the label alone is centred.
    const double width = labelWidth + timesMetrics.horizontalAdvance(digit_);
    const QPointF centre = face_.boundingRect().center();
    // Text reaches from ascent above the baseline to descent below it. With 180 and 30, the
    // baseline lies 75 below the centre and the text extends 105 either way.
    const double baseline = centre.y() + (songMetrics.ascent() - songMetrics.descent()) / 2;
    const double left = centre.x() - width / 2;

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(song);
    painter.drawText(QPointF(left, baseline), label_);
    if (!digit_.isEmpty()) {
        painter.setFont(times);
        painter.drawText(QPointF(left + labelWidth, baseline), digit_);
    }
    painter.restore();
}
