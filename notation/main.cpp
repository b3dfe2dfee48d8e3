// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "notationwindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv, QStringLiteral("Mossan"));
    NotationWindow window;
    return app.run(window);
}
