#include "listbox.h"

#include "form.h"

#include <QStyledItemDelegate>

#include <stdexcept>
#include <string>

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

ListBox::ListBox(Form &form, const QRectF &twips, std::optional<FontSpec> font)
    : QListWidget(&form)
    , Control(this, form, twips, std::move(font))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
}

void ListBox::AddItem(const QString &item)
{
    addItem(item);
}

bool ListBox::Selected(int row) const
{
    return itemAt(row)->isSelected();
}

void ListBox::SetSelected(int row, bool selected)
{
    QListWidgetItem *item = itemAt(row);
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

QListWidgetItem *ListBox::itemAt(int row) const
{
    if (row < 0 || row >= count()) {
        throw std::out_of_range("list box row " + std::to_string(row) + " is outside the list of " +
                                std::to_string(count()) + " rows");
    }
    return item(row);
}

} // namespace forms
