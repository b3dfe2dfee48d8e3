// SPDX-License-Identifier: MIT
#include "listbox.h"

#include "form.h"

#include <QStyledItemDelegate>
#include <QtGlobal>

namespace forms {

namespace {

// Rows as tall as the font's size and a little leading, as with the Song fonts the windows were
// laid out for; the tall line spacing of a fallback font would show fewer rows.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (option.font.pixelSize() > 0)
            size.setHeight(qRound(option.font.pixelSize() * 1.2));
        return size;
    }
};

} // namespace

ListBox::ListBox(Form &form, const QString &name, const QRectF &twips, std::optional<FontSpec> font)
    : QListWidget(&form)
    , Control(this, form, name, twips, std::move(font))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
}

bool ListBox::isRowSelected(int row) const
{
    return isInList(row) && item(row)->isSelected();
}

void ListBox::setRowSelected(int row, bool selected)
{
    if (!isInList(row))
        return;
    QListWidgetItem *item = this->item(row);
    if (selected) {
        setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item);
    } else {
        item->setSelected(false);
    }
    // Drawn before the call returns, as the trace's delay that follows does not pump events: a
    // paint only, so no click, key or tick is handled here.
    repaint();
}

// Qt's list tells a screen reader that the focus moved to its new current row even while the
// keyboard focus is elsewhere, and the reader's idea of the focus would follow: only a list with
// the focus says so.
void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

bool ListBox::isInList(int row) const
{
    if (row >= 0 && row < count())
        return true;
    const QString problem =
        QStringLiteral("row %1 is outside the list of %2 rows").arg(row).arg(count());
    Q_ASSERT_X(false, "forms::ListBox", qPrintable(problem));
    qWarning("forms::ListBox %s: %s", qPrintable(objectName()), qPrintable(problem));
    return false;
}

} // namespace forms
