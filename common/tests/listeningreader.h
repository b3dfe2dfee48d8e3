// SPDX-License-Identifier: MIT
// A screen reader listening to the application, as the tests see it: while one lives, Qt's
// accessibility is on and every event Qt would send a reader is written down in order, as
// "says 开始" (a notification shown with that name), "focus 开始" (the focus moved to the element
// of that name), "Picture2 shown" and "Picture2 hidden" (by object name). One at a time.
#pragma once

#include <QStringList>

class QAccessibleEvent;

// Starts a listening reader of that name in the running test, which is skipped where none can
// listen.
#define LISTEN_AS_A_SCREEN_READER(reader)                                                          \
    forms::ListeningReader reader;                                                                 \
    if (!(reader).isListening())                                                                   \
    QSKIP("Qt's accessibility cannot be switched on: the tests were built without Qt's platform "  \
          "headers (Debian's qt6-base-private-dev)")

namespace forms {

class ListeningReader
{
public:
    ListeningReader();
    ~ListeningReader();

    ListeningReader(const ListeningReader &) = delete;
    ListeningReader &operator=(const ListeningReader &) = delete;

    // False where Qt's accessibility cannot be switched on: without Qt's platform headers
    // (Debian's qt6-base-private-dev) when the tests were built.
    bool isListening() const { return listening_; }

    // Everything written down since the reader started, or since the last clear().
    QStringList heard;
    void clear() { heard.clear(); }

    // The texts of the notifications alone, and the names of the focus events alone.
    QStringList said() const;
    QStringList focused() const;

private:
    static void listen(QAccessibleEvent *event);

    bool listening_ = false;
};

} // namespace forms
