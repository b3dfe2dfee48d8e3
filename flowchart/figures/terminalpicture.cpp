// SPDX-License-Identifier: MIT
#include "terminalpicture.h"

namespace {

constexpr QSize Natural(1320, 528);
constexpr double FaceWidth = 1136;
constexpr double CornerRadius = 60;

QPainterPath face(double centreX)
{
    const double shift = RaisedFigure::CopyShift;
    QPainterPath path;
    // The face runs from y 20 to 508, so both shifted copies fit into the height of 528.
    path.addRoundedRect(
        QRectF(centreX - FaceWidth / 2, shift, FaceWidth, Natural.height() - 2 * shift),
        CornerRadius, CornerRadius);
    return path;
}

} // namespace

// Connector x 3216 in a box at 2520 gives centre 696, so the face spans 128 to 1264.
TerminalPicture::TerminalPicture(const QString &caption, const FigureColours &colours,
                                 double faceCentreX)
    : RaisedFigure(Natural, colours, face(faceCentreX), caption)
{}
