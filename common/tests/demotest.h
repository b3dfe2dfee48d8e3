// SPDX-License-Identifier: MIT
// The main of every test: the demos' own application object, so tests see the same fonts and
// style as the programs. Qt's test mode keeps every test away from the real user's settings; on
// the offscreen platform the screen is as large as a projector's.
#pragma once

#include "demoapplication.h"
#include "offscreenscreen.h"

#include <QStandardPaths>
#include <QTest>

#define DEMO_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        forms::useProjectorSizedOffscreenScreen();                                                 \
        forms::DemoApplication app(argc, argv);                                                    \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
