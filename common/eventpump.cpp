// SPDX-License-Identifier: MIT
#include "eventpump.h"

#include <QCoreApplication>

namespace forms {

void doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace forms
