// SPDX-License-Identifier: MIT
// A picture box: a borderless box that shows a vector picture unscaled at its top-left, clipped
// to the box, over its back colour, and the lines it contains over the picture. The box and its
// picture are drawn once into a pixmap of the screen's full resolution and drawn anew only when
// the zoom, the device pixel ratio or the colours change, so a flashing figure costs a copy. To a
// screen reader it is an image, named as its picture is.
#pragma once

#include "control.h"
#include "line.h"
#include "picture.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace forms {

class PictureBox : public QWidget, public Control
{
    Q_OBJECT

public:
    // Without a back colour the box shows the system's face colour.
    PictureBox(Form &form, const QString &name, const QRectF &twips,
               std::shared_ptr<const Picture> picture,
               std::optional<QColor> backColour = std::nullopt);

    void addLine(const Line &line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const QPixmap &face();

    std::shared_ptr<const Picture> picture_;
    QPixmap face_;
    double faceZoom_ = 0;
    std::optional<QColor> backColour_;
    std::vector<Line> lines_;
};

} // namespace forms
