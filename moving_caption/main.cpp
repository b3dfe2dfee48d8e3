// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "movingcaptionwindow.h"

// Hands the command line to runDemo and returns its result as the exit code.
int main(int argc, char **argv)
{
    return forms::DemoApplication::runDemo<MovingCaptionWindow>(
        argc, argv, QStringLiteral("Pelido"), forms::DemoApplication::Motion::Plain);
}
