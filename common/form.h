// A window of the forms runtime: caption, back colour, font and client area in twips, the
// controls on it, its own lines, its load and click events and its modal prompt. For projectors
// it zooms live (Ctrl++, Ctrl+-, Ctrl+0, Ctrl with the wheel): a view only, twips stay as they are.
#pragma once

#include "fontspec.h"
#include "line.h"
#include "prompt.h"
#include "twipsscale.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

namespace forms {

class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &caption, QSize clientTwips,
         const FontSpec &font = FontSpec::systemDefault(), QWidget *parent = nullptr);
    ~Form() override;

    QString caption() const;
    void setCaption(const QString &caption);
    void setBackColor(QColor colour);

    QSize clientTwips() const { return clientTwips_; }
    const FontSpec &fontSpec() const { return font_; }
    const TwipsScale &scale() const { return scale_; }
    double zoom() const { return scale_.zoom(); }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

    void addLine(const Line &line);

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

protected:
    // Runs once, after the controls exist and before the window first appears.
    virtual void load() {}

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

    QSize clientTwips_;
    FontSpec font_;
    TwipsScale scale_;
    std::vector<Line> lines_;
    std::unique_ptr<Prompt> prompt_;
    bool loaded_ = false;
    bool closed_ = false;
    bool pressed_ = false;
};

} // namespace forms
