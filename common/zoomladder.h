// The zoom steps of a window on a projector: 100, 125, 150, 200, 250 and 300 %.
#pragma once

namespace forms {

class ZoomLadder
{
public:
    static constexpr double Steps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

    // The next step up or down from any zoom; at either end the end itself.
    static double larger(double zoom);
    static double smaller(double zoom);
};

} // namespace forms
