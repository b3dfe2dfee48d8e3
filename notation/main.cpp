// SPDX-License-Identifier: MIT
#include "demoapplication.h"
#include "notationwindow.h"

// Hands the NotationWindow type to the shared demo runner, whose result becomes the program's exit
// status.
int main(int argc, char **argv)
{
    return forms::DemoApplication::runDemo<NotationWindow>(argc, argv, QStringLiteral("Mossan"),
                                                           forms::DemoApplication::Motion::Plain);
}
