// SPDX-License-Identifier: MIT
// The colours the tests look for on screen, and how near a drawn pixel has to come to one.
#pragma once

#include <QColor>

namespace testcolours {

// The back colour of the flowchart and trace windows, their labels and picture boxes.
inline const QColor Green(192, 255, 192);
// The faces of the trace window's buttons.
inline const QColor ButtonFace(192, 255, 255);

// The flowchart's figures as they rest (idle) and while they flash (lit).
inline const QColor IdleLight(255, 255, 102);
inline const QColor IdleDark(153, 153, 0);
inline const QColor IdleFace(255, 255, 0);
inline const QColor LitLight(132, 163, 255);
inline const QColor LitDark(30, 61, 153);
inline const QColor LitFace(51, 102, 255);
inline const QColor Connector(128, 128, 255);
inline const QColor ArrowBlue(0, 0, 255);

inline const QColor Text(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);

// Anti-aliased text: a pixel of a glyph's edge is this near black.
constexpr int TextTolerance = 96;
// A smoothed edge of a slanted line, or its neighbour: this near the line's colour.
constexpr int LineTolerance = 60;
// A colour as the style shades it (a highlight, a lit figure's edge): this near.
constexpr int ShadeTolerance = 8;

} // namespace testcolours
