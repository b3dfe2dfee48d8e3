// SPDX-License-Identifier: MIT
// The start or end terminal: a rounded rectangle with its caption, "开始" or "结束". The face is
// centred on a given x, so that the connector above or below it meets its middle.
#pragma once

#include "raisedfigure.h"

class TerminalPicture : public RaisedFigure
{
public:
    TerminalPicture(const QString &caption, const FigureColours &colours, double faceCentreX);
};
