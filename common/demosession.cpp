// SPDX-License-Identifier: MIT
#include "demosession.h"

#include "commandline.h"
#include "demosettings.h"
#include "form.h"
#include "screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace forms {

// Opens a window from its settings and then corrects its zoom at most once, when the frame's size
// is known. The command line is written into the settings first and read back from them, so given
// and remembered values take the same path. The event filter waits for the window's first exposure
// outside full screen, removes itself and queues fitFrame. The window and the settings are held by
// reference and must outlive the session.
DemoSession::DemoSession(Form &window, DemoSettings &settings)
    : window_(window)
    , settings_(settings)
{}

void DemoSession::open(const CommandLine &line)
{
    // Forgetting comes first, so that a zoom or pace given together with --reset survives it.
    if (line.reset())
        settings_.forget();
    if (line.zoom())
        settings_.setZoom(*line.zoom());
    if (line.pace() && window_.hasSlowMotion())
        settings_.setPace(*line.pace());

    // A window without slow motion keeps its full pace.
    window_.setPace(settings_.pace().value_or(1.0));
    const double wanted = settings_.zoom().value_or(1.0);
    // Runs before zoomChanged is connected, so a zoom lowered to fit the screen does not replace
    // the remembered one.
    window_.setZoom(ScreenFit::largestZoom(window_.clientTwips(), wanted,
                                           window_.screen()->availableGeometry().size()));

    // From here on, a change is the teacher's and is remembered.
    connect(&window_, &Form::zoomChanged, this, [this](double zoom) {
        if (!fittingFrame_)
            settings_.setZoom(zoom);
    });
    connect(&window_, &Form::paceChanged, this, [this](double pace) { settings_.setPace(pace); });
    if (line.fullScreen())
        window_.enterFullScreen();
    else
        window_.show();
    // Asked for only after showing, as a widget may have no native window before that.
    if (QWindow *handle = window_.windowHandle())
        handle->installEventFilter(this);
}

bool DemoSession::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *handle = window_.windowHandle();
    if (event->type() == QEvent::Expose && watched == handle && handle->isExposed() &&
        !window_.isFullScreen()) {
        handle->removeEventFilter(this);
        // After the expose is handled, as the window manager has framed the window by then.
        QTimer::singleShot(0, this, &DemoSession::fitFrame);
    }
    return QObject::eventFilter(watched, event);
}

void DemoSession::fitFrame()
{
    // Checked again because this runs from the event loop, and the window may have changed since
    // it was queued.
    QWindow *handle = window_.windowHandle();
    if (!handle || window_.isFullScreen())
        return;
    const double fitting = ScreenFit::largestZoom(window_.clientTwips(), window_.zoom(),
                                                  window_.screen()->availableGeometry().size(),
                                                  handle->frameMargins());
    if (fitting == window_.zoom())
        return;
    // The flag works because the connected lambda runs directly, while the signal is being emitted
    // inside setZoom; a queued connection would see it already cleared.
    fittingFrame_ = true;
    window_.setZoom(fitting);
    fittingFrame_ = false;
}

} // namespace forms
