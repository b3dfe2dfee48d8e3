// SPDX-License-Identifier: MIT
// A list box with at most one selected row. Rows count from 0. An index outside the list is a
// programming error: it stops a debug build at an assertion, and a release build warns and
// changes nothing, so no exception ever leaves an event handler.
#pragma once

#include "control.h"

#include <QListWidget>

namespace forms {

class ListBox : public QListWidget, public Control
{
    Q_OBJECT

public:
    ListBox(Form &form, const QString &name, const QRectF &twips,
            std::optional<FontSpec> font = std::nullopt);

    bool isRowSelected(int row) const;
    // Selecting a row clears the others and scrolls it into view; unselecting leaves none. The
    // change is on screen when the call returns.
    void setRowSelected(int row, bool selected);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    bool isInList(int row) const;
};

} // namespace forms
