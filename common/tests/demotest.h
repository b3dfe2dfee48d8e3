// The main of every test: the demos' own application object, so tests see the same fonts and
// style as the programs.
#pragma once

#include "demoapplication.h"

#include <QTest>

#define DEMO_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        forms::DemoApplication app(argc, argv);                                                    \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
