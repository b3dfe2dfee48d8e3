// SPDX-License-Identifier: MIT
// The environment of a program a test starts: the test's own, less some variables and with
// others set, so that only the program sees the change.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <initializer_list>

namespace forms {

// The variables named in removed taken out, then each "NAME=value" of added put in.
QProcessEnvironment childEnvironment(std::initializer_list<const char *> removed,
                                     const QStringList &added);

} // namespace forms
