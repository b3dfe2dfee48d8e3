/*
 * Scans the ascending steps from the near end for the first one beyond the zoom; the 1e-9 keeps a
 * rounding error from returning the current step.
 */
#include "zoomladder.h"

#include <iterator>

namespace forms {

double ZoomLadder::larger(double zoom)
{
    for (const double step : Steps) {
        if (step > zoom + 1e-9)
            return step;
    }
    return *std::rbegin(Steps);
}

double ZoomLadder::smaller(double zoom)
{
    for (auto step = std::rbegin(Steps); step != std::rend(Steps); ++step) {
        if (*step < zoom - 1e-9)
            return *step;
    }
    return *std::begin(Steps);
}

} // namespace forms
