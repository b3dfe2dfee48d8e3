// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "tracewindow.h"

// Starts the trace demo on a TraceWindow in slow motion and returns runDemo's exit code.
int main(int argc, char **argv)
{
    return forms::DemoApplication::runDemo<TraceWindow>(argc, argv, QStringLiteral("Quintar"),
                                                        forms::DemoApplication::Motion::SlowMotion);
}
