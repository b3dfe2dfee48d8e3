// SPDX-License-Identifier: MIT
#include "statementgrouppicture.h"

namespace {

constexpr QSize Natural(1670, 514);
constexpr double FaceWidth = 1320;

QPainterPath face(double centreX)
{
    const double shift = RaisedFigure::CopyShift;
    QPainterPath path;
    // The height is 514 - 40 = 474, which leaves 20 above and below for the shifted copies.
    path.addRect(QRectF(centreX - FaceWidth / 2, shift, FaceWidth, Natural.height() - 2 * shift));
    return path;
}

} // namespace

// Connector x 840 in a box at 148 gives centre 692, so the face spans 32 to 1352.
StatementGroupPicture::StatementGroupPicture(int number, const FigureColours &colours,
                                             double faceCentreX)
    : RaisedFigure(Natural, colours, face(faceCentreX), QStringLiteral("语句组"),
                   QString::number(number))
{}
