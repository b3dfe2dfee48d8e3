// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "flowchartwindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv, QStringLiteral("Brelvo"));
    FlowchartWindow window;
    return app.run(window);
}
