// SPDX-License-Identifier: MIT
// A small window that animates, for the tests of slow motion and of what a demo remembers: it
// has the pace keys and one timer, Timer1, and fits every screen the tests run on even at 300 %.
#pragma once

#include "form.h"

namespace forms {

class Timer;

class SlowMotionForm : public Form
{
public:
    SlowMotionForm();

    Timer *timer;
};

} // namespace forms
