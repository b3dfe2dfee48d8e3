// SPDX-License-Identifier: MIT
#include "slowmotionform.h"

#include "timer.h"

namespace forms {

SlowMotionForm::SlowMotionForm()
    : Form(QStringLiteral("动画"), QSize(1500, 1200))
    , timer(new Timer(QStringLiteral("Timer1"), this))
{
    // Called while constructing, so that every window of this class allows it from the start.
    allowSlowMotion();
}

} // namespace forms
