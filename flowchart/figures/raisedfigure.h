// SPDX-License-Identifier: MIT
// A flowchart figure with a raised look: its outline filled as a light copy shifted up-left,
// a dark copy shifted down-right, then the face, with its label centred over the face in black.
// Everything is in twips, origin at the picture's top-left.
#pragma once

#include "figurecolours.h"
#include "picture.h"

#include <QPainterPath>
#include <QString>

class RaisedFigure : public forms::Picture
{
public:
    static constexpr double CopyShift = 20;
    // 10.5 pt.
    static constexpr int LabelTwips = 210;

    QSize naturalSize() const override { return naturalSize_; }
    void paint(QPainter &painter) const override;
    // The label as it reads: "开始", "语句组1".
    QString accessibleName() const override { return label_ + digit_; }

protected:
    // The label is set in "宋体"; a digit after it, if any, in "Times New Roman".
    RaisedFigure(QSize naturalSize, const FigureColours &colours, const QPainterPath &face,
                 const QString &label, const QString &digit = QString());

    // A pen of this width in the face colour also strokes the face, so that it stands half the
    // width larger on every side.
    void setFaceStroke(double width) { faceStroke_ = width; }

private:
    void paintLabel(QPainter &painter) const;

    QSize naturalSize_;
    FigureColours colours_;
    QPainterPath face_;
    QString label_;
    QString digit_;
    double faceStroke_ = 0;
};
