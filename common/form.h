// SPDX-License-Identifier: MIT
// A window of the forms runtime: caption, back colour, font and client area in twips, the
// controls on it, its own lines, its load and click events and its modal prompt. For projectors
// it zooms live (Ctrl++, Ctrl+-, Ctrl+0, Ctrl with the wheel): a view only, twips stay as they are.
// A window that animates can also run in slow motion (Ctrl+[ slower, Ctrl+] faster), and a
// presenter remote's Page Down and Page Up press its buttons. To a screen reader it is a window
// named by its title, and it can have the reader say a text (see announce). Its frame stays on
// the screen, and full screen fills a projector with it.
#pragma once

#include "fontspec.h"
#include "line.h"
#include "prompt.h"
#include "twipsscale.h"

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QShortcut;

namespace forms {

class Announcer;

class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &caption, QSize clientTwips,
         const FontSpec &font = FontSpec::systemDefault(), QWidget *parent = nullptr);
    ~Form() override;

    // The title shows the caption, and the pace while it is not the full one.
    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    void setBackColor(QColor colour);

    QSize clientTwips() const { return clientTwips_; }
    const FontSpec &fontSpec() const { return font_; }
    // The scale the window draws at: its zoom, or in full screen the largest that fits the screen.
    const TwipsScale &scale() const { return scale_; }
    // Where the client area's top-left lies in the window: in full screen it is centred, the
    // margins around it in the back colour.
    QPoint clientOrigin() const { return clientOrigin_; }

    // A zoom step; in full screen the zoom stays as it was, for the window to return to. A zoom
    // keeps the window's frame inside the available area of its screen, moved left or up where
    // it would run past the right or bottom edge; zooming in stops where the frame would no
    // longer fit.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

    // Full screen, for a projector: F11 (and the platform's full-screen key) toggles it, F5 and
    // Shift+F5 (a presenter remote's slideshow button) turn it on, Esc turns it off. Leaving it
    // returns the window to its zoom and place.
    void enterFullScreen();
    void leaveFullScreen();
    void toggleFullScreen();

    // 1 is the demo's own pace, 0.5 and 0.25 slow motion; only a window with slow motion (see
    // allowSlowMotion) takes another pace than 1. Its timers and delays follow it.
    bool hasSlowMotion() const { return slowMotion_; }
    double pace() const { return pace_; }
    void setPace(double pace);
    void slowDown();
    void speedUp();

    // A presenter remote sends Page Down for "next" and Page Up for "back". Each key presses its
    // button, through the same handler as a click and wherever the keyboard focus is; back can be
    // a click on the window's own surface instead.
    void setPresenterNext(QAbstractButton *button);
    void setPresenterBack(QAbstractButton *button);
    void setPresenterBackToWindowClick();

    void addLine(const Line &line);

    // Has a listening screen reader say the text, without moving the focus; what one handler
    // announces is said as one text once the event loop, or a delay's event pump, runs. Without
    // a reader it does nothing.
    void announce(const QString &text);

    // Shows the modal prompt and waits for its answer.
    PromptReply inputBox(const QString &promptText, const QString &title);
    void setPrompt(std::unique_ptr<Prompt> prompt);

    // True from the moment the window has been closed; a running delay stops waiting then.
    bool isClosed() const { return closed_; }

    // The first show runs load() before the window appears.
    void setVisible(bool visible) override;

signals:
    // A click on the window's own surface, not on one of its controls.
    void clicked();
    void zoomChanged(double zoom);
    void paceChanged(double pace);

protected:
    // Runs once, after the controls exist and before the window first appears.
    virtual void load() {}

    // For a window that animates: the pace keys work and the title names a slower pace.
    void allowSlowMotion();

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Control;
    void watchControl(QWidget *control);
    bool zoomByWheel(QWheelEvent *event);
    void applyScale();
    void fitFullScreen();
    // The client area in pixels at that scale.
    QSize clientPixels(const TwipsScale &scale) const;
    // Lifts the fixed size, which would keep the window from filling the screen.
    void allowAnySize();
    void keepFrameOnScreen(QPoint topLeft);
    QMargins frameMargins() const;
    void updateTitle();
    void addKey(const QKeySequence &keys, void (Form::*action)());
    void addPresenterKeys();
    void presenterNext();
    void presenterBack();
    bool isScreenReaderKey(const QKeyEvent &key) const;

    QString caption_;
    QSize clientTwips_;
    FontSpec font_;
    double zoom_ = 1.0;
    TwipsScale scale_;
    QPoint clientOrigin_;
    bool wasFullScreen_ = false;
    QShortcut *leaveFullScreenKey_ = nullptr;
    std::vector<Line> lines_;
    std::unique_ptr<Prompt> prompt_;
    Announcer *announcer_ = nullptr;
    bool slowMotion_ = false;
    double pace_ = 1.0;
    QPointer<QAbstractButton> presenterNext_;
    QPointer<QAbstractButton> presenterBack_;
    bool presenterBackClicksWindow_ = false;
    bool presenterKeys_ = false;
    bool loaded_ = false;
    bool closed_ = false;
    bool pressed_ = false;
};

} // namespace forms
