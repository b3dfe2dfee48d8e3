// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "movingcaptionwindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv, QStringLiteral("Pelido"));
    MovingCaptionWindow window;
    return app.run(window);
}
