// SPDX-License-Identifier: MIT
// The solid blue arrow from the start terminal down to the decision: a shaft and a triangular
// head, with no raised look and no lit twin. Its tip is at the bottom edge of the box that
// shows it, which is shorter than the picture.
#pragma once

#include "picture.h"

class DownArrowPicture : public forms::Picture
{
public:
    QSize naturalSize() const override { return {192, 518}; }
    void paint(QPainter &painter) const override;
    QString accessibleName() const override { return QStringLiteral("箭头"); }
};
