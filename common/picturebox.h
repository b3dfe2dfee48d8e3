// A picture box: a borderless box that shows a vector picture unscaled at its top-left, clipped
// to the box, over its back colour, and the lines it contains over the picture.
#pragma once

#include "control.h"
#include "line.h"
#include "picture.h"

#include <QColor>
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
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<const Picture> picture_;
    std::optional<QColor> backColour_;
    std::vector<Line> lines_;
};

} // namespace forms
