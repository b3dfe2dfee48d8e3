// SPDX-License-Identifier: MIT
#include "demosession.h"

#include "commandline.h"
#include "demosettings.h"
#include "form.h"
#include "ladder.h"
#include "twipsscale.h"

#include <QScreen>

namespace forms {

DemoSession::DemoSession(Form &window, DemoSettings &settings)
    : window_(window)
    , settings_(settings)
{}

void DemoSession::open(const CommandLine &line)
{
    if (line.reset())
        settings_.forget();
    if (line.zoom())
        settings_.setZoom(*line.zoom());
    if (line.pace() && window_.hasSlowMotion())
        settings_.setPace(*line.pace());

    // A window without slow motion keeps its full pace.
    window_.setPace(settings_.pace().value_or(1.0));
    const double wanted = settings_.zoom().value_or(1.0);
    window_.setZoom(largestZoomThatFits(window_.clientTwips(), wanted,
                                        window_.screen()->availableGeometry().size()));

    // From here on, a change is the teacher's and is remembered.
    connect(&window_, &Form::zoomChanged, this, [this](double zoom) { settings_.setZoom(zoom); });
    connect(&window_, &Form::paceChanged, this, [this](double pace) { settings_.setPace(pace); });
    window_.show();
}

double DemoSession::largestZoomThatFits(QSize clientTwips, double wanted, QSize available)
{
    for (double zoom = wanted; zoom > ZoomSteps.lowest(); zoom = ZoomSteps.below(zoom)) {
        const QSize pixels = TwipsScale(zoom).toPixels(QSizeF(clientTwips));
        if (pixels.width() <= available.width() && pixels.height() <= available.height())
            return zoom;
    }
    return ZoomSteps.lowest();
}

} // namespace forms
