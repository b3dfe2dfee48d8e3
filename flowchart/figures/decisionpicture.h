// SPDX-License-Identifier: MIT
// The decision: a diamond labelled "逻辑表达式". Its natural size is wider than the box that
// shows it, so the diamond is drawn inside the part the box shows, with its side tips where the
// branch connectors start and its top tip under the arrow from the start terminal.
#pragma once

#include "raisedfigure.h"

#include <memory>

class DecisionPicture : public RaisedFigure
{
public:
    static std::shared_ptr<const DecisionPicture> idle();
    static std::shared_ptr<const DecisionPicture> lit();

    // The face's tips, in the picture's twips: left, top, right, bottom.
    struct Tips
    {
        QPointF left;
        QPointF top;
        QPointF right;
        QPointF bottom;
    };

    DecisionPicture(QSize naturalSize, const FigureColours &colours, const Tips &tips);
};
