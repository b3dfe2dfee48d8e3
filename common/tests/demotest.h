// SPDX-License-Identifier: MIT
// The main of every test: the demos' own application object, so tests see the same fonts and
// style as the programs. Qt's test mode and a settings folder of the test's own keep every test
// away from the real user's settings and files, on every platform: QSettings writes INI files
// there, never Windows' registry. On the offscreen platform the screen is as large as a
// projector's.
#pragma once

#include "demoapplication.h"
#include "offscreenscreen.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#define DEMO_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        const QTemporaryDir settingsFolder;                                                        \
        QSettings::setDefaultFormat(QSettings::IniFormat);                                         \
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());     \
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,                           \
                           settingsFolder.path() + QStringLiteral("/system"));                     \
        forms::useProjectorSizedOffscreenScreen();                                                 \
        forms::DemoApplication app(argc, argv);                                                    \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
