// SPDX-License-Identifier: MIT
#include "childenvironment.h"

namespace forms {

// Edits a copy of the running process's environment, removals before additions, so a variable
// named in both lists ends up with its added value.
QProcessEnvironment childEnvironment(std::initializer_list<const char *> removed,
                                     const QStringList &added)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : removed)
        environment.remove(QString::fromLatin1(name));
    for (const QString &variable : added) {
        // Only the first = separates: "A=b=c" sets A to "b=c".
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    }
    return environment;
}

} // namespace forms
