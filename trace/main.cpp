// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "tracewindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv, QStringLiteral("Quintar"));
    TraceWindow window;
    return app.run(window);
}
