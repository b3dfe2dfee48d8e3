#include "listbox.h"

#include "form.h"

#include <stdexcept>
#include <string>

namespace forms {

ListBox::ListBox(Form &form, const QRectF &twips, std::optional<FontSpec> font)
    : QListWidget(&form)
    , Control(this, form, twips, std::move(font))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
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
