#include "platform/forms/lists.h"

#include "platform/forms/ventana.h"

#include <QLineEdit>
#include <QScrollBar>

namespace forms {
namespace {

// The place a new item takes: at the given index, in order in a sorted list, or at the end.
template <class ItemText>
int placeFor(const QString& item, int index, bool sorted, int count, ItemText textAt) {
    if (index >= 0) {
        if (index > count) rt::raise(5);
        return index;
    }
    if (!sorted) return count;
    int place = 0;
    while (place < count && textAt(place).compare(item, Qt::CaseInsensitive) <= 0) ++place;
    return place;
}

constexpr int kItemDataRole = Qt::UserRole;

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this) {
    // The blank under the last whole row is the list's own colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    connect(this, &QListWidget::currentRowChanged, this,
            [this] { guarded([this] { fire(Evento::Click); }); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { fire(Evento::DblClick); }); });
}

// A list box shows whole rows: the part of the box under the last whole row stays blank instead of
// showing the top of a row cut off.
void ListBox::updateGeometries() {
    QListWidget::updateGeometries();
    const int row = count() > 0 ? sizeHintForRow(0) : 0;
    int room = contentsRect().height();
    if (horizontalScrollBar()->isVisible()) room -= horizontalScrollBar()->height();
    const int spare = row > 0 && room > row ? room % row : 0;
    if (viewportMargins().bottom() != spare) setViewportMargins(0, 0, 0, spare);
}

void ListBox::AddItem(const QString& item, int index) {
    newIndex_ = placeFor(item, index, sorted_, count(), [this](int i) { return List(i); });
    insertItem(newIndex_, item);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) rt::raise(5);
    delete takeItem(index);
}

QString ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::SetList(int index, const QString& text) {
    if (QListWidgetItem* it = item(index)) it->setText(text);
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) rt::raise(380);
    setCurrentRow(index);
}

qint32 ListBox::ItemData(int index) const {
    const QListWidgetItem* it = item(index);
    if (!it) rt::raise(381);
    return it->data(kItemDataRole).toInt();
}

void ListBox::SetItemData(int index, qint32 data) {
    QListWidgetItem* it = item(index);
    if (!it) rt::raise(381);
    it->setData(kItemDataRole, data);
}

QString ListBox::Text() const {
    return List(currentRow());
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), Control(this) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { fire(Evento::Click); }); });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (isEditable()) guarded([this] { fire(Evento::Change); });
    });
}

void ComboBox::AddItem(const QString& item, int index) {
    newIndex_ = placeFor(item, index, sorted_, count(), [this](int i) { return itemText(i); });
    // Adding to an empty combo must not choose the item, as the original did not.
    const QSignalBlocker block(this);
    const QString typed = currentText();
    insertItem(newIndex_, item);
    if (count() == 1) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(typed);
    }
}

void ComboBox::SetText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    const int found = findText(text, Qt::MatchFixedString);
    if (found < 0) rt::raise(383);
    setCurrentIndex(found);
}

} // namespace forms
