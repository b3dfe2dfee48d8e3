// SPDX-License-Identifier: MIT
// A window of the forms runtime: caption, back colour, font and client area in twips, the
// controls on it, its own lines, its load and click events and its modal prompt. For projectors
// it zooms live (Ctrl++, Ctrl+-, Ctrl+0, Ctrl with the wheel): a view only, twips stay as they are.
// A window that animates can also run in slow motion (Ctrl+[ slower, Ctrl+] faster), and a
// presenter remote's Page Down and Page Up press its buttons. To a screen reader it is a window
// named by its title, and it can have the reader say a text (see announce).
#pragma once

#include "fontspec.h"
#include "line.h"
#include "prompt.h"
#include "twipsscale.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QKeyEvent;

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
    const TwipsScale &scale() const { return scale_; }
    double zoom() const { return scale_.zoom(); }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class Control;
    void watchControl(QWidget *control);
    bool zoomByWheel(QWheelEvent *event);
    void applyScale();
    void updateTitle();
    void addKey(const QKeySequence &keys, void (Form::*action)());
    void addPresenterKeys();
    void presenterNext();
    void presenterBack();
    bool isScreenReaderKey(const QKeyEvent &key) const;

    QString caption_;
    QSize clientTwips_;
    FontSpec font_;
    TwipsScale scale_;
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
