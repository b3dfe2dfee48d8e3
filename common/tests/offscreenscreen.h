// SPDX-License-Identifier: MIT
// Qt's offscreen platform has a screen of 800 x 600 pixels unless told otherwise, smaller than
// any projector, and the zoom of a window never makes its frame larger than its screen: on that
// platform the tests get a screen of 1920 x 1200 logical pixels at every scale factor.
#pragma once

namespace forms {

// Before the application is made: where QT_QPA_PLATFORM names the offscreen platform without
// options of its own, gives it that screen.
void useProjectorSizedOffscreenScreen();

} // namespace forms
