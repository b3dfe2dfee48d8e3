// SPDX-License-Identifier: MIT
// The event pump: runs the handlers of every pending event and repaints, then returns.
#pragma once

namespace forms {

void doEvents();

} // namespace forms
