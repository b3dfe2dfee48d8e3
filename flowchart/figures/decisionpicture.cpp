// SPDX-License-Identifier: MIT
#include "decisionpicture.h"

namespace {

// Stroking the idle face in its own colour makes it stand out 7 twips on every side.
constexpr double IdleFaceStroke = 14;

QPainterPath diamond(const DecisionPicture::Tips &tips)
{
    QPainterPath path(tips.left);
    path.lineTo(tips.top);
    path.lineTo(tips.right);
    path.lineTo(tips.bottom);
    path.closeSubpath();
    return path;
}

} // namespace

DecisionPicture::DecisionPicture(QSize naturalSize, const FigureColours &colours, const Tips &tips)
    : RaisedFigure(naturalSize, colours, diamond(tips), QStringLiteral("逻辑表达式"))
{}

// In its box at 2150, 1380: the left tip meets the connector that ends at 2150, the right tip
// stays left of the container at 4320 that its connector starts in, the light copy's top tip
// touches the arrow's box, and the axis runs at 1855, inside both connectors' width.
std::shared_ptr<const DecisionPicture> DecisionPicture::idle()
{
    auto picture =
        std::make_shared<DecisionPicture>(QSize(2866, 950), FigureColours::idle(),
                                          Tips{{20, 475}, {1066, 50}, {2150, 475}, {1066, 900}});
    picture->setFaceStroke(IdleFaceStroke);
    return picture;
}

// In its box at 2180, 1348, over the same tips left and right as the idle diamond but lower,
// to keep within its shorter natural height; its axis at 1830 still meets both connectors.
std::shared_ptr<const DecisionPicture> DecisionPicture::lit()
{
    return std::make_shared<DecisionPicture>(
        QSize(2755, 835), FigureColours::lit(),
        Tips{{20, 482}, {1036, 149}, {2120, 482}, {1036, 815}});
}
