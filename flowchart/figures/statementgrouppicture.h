// SPDX-License-Identifier: MIT
// A statement group: a rectangle labelled "语句组" and its number. The face is centred on a
// given x, so that it sits under the connector that leads into it.
#pragma once

#include "raisedfigure.h"

class StatementGroupPicture : public RaisedFigure
{
public:
    StatementGroupPicture(int number, const FigureColours &colours, double faceCentreX);
};
