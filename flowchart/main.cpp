// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "flowchartwindow.h"

// The exit code is whatever the demo runner returns for a FlowchartWindow with slow motion.
int main(int argc, char **argv)
{
    return forms::DemoApplication::runDemo<FlowchartWindow>(
        argc, argv, QStringLiteral("Brelvo"), forms::DemoApplication::Motion::SlowMotion);
}
