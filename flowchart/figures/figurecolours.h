// SPDX-License-Identifier: MIT
// The colours of a raised figure: the light copy up-left, the dark copy down-right, the face.
#pragma once

#include <QColor>

struct FigureColours
{
    QColor light;
    QColor dark;
    QColor face;

    // Yellow, as every figure rests.
    static FigureColours idle() { return {{255, 255, 102}, {153, 153, 0}, {255, 255, 0}}; }
    // Blue, as a figure shows while it flashes.
    static FigureColours lit() { return {{132, 163, 255}, {30, 61, 153}, {51, 102, 255}}; }
};
