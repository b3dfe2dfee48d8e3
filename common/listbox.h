// A list box with at most one selected row. Rows count from 0; an index outside the list is a
// programming error and throws std::out_of_range.
#pragma once

#include "control.h"

#include <QListWidget>

namespace forms {

class ListBox : public QListWidget, public Control
{
    Q_OBJECT

public:
    ListBox(Form &form, const QRectF &twips, std::optional<FontSpec> font = std::nullopt);

    void AddItem(const QString &item);
    bool Selected(int row) const;
    // Selecting a row clears the others and scrolls it into view; unselecting leaves none. The
    // change is on screen when the call returns.
    void SetSelected(int row, bool selected);

private:
    QListWidgetItem *itemAt(int row) const;
};

} // namespace forms
