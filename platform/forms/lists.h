#pragma once

#include "platform/forms/control.h"

#include <QComboBox>
#include <QListWidget>

namespace forms {

// List box with the original members: items numbered from 0, ListIndex -1 for none, a number
// (ItemData) kept with each item, NewIndex the place of the last item added. A change of ListIndex
// raises Click.
class ListBox : public QListWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
public:
    explicit ListBox(QWidget* parent);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear() { clear(); }
    QString List(int index) const;
    void SetList(int index, const QString& item);
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index);
    qint32 ItemData(int index) const;
    void SetItemData(int index, qint32 data);
    int NewIndex() const { return newIndex_; }
    QString Text() const;
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }

protected:
    void updateGeometries() override;

private:
    bool sorted_ = false;
    int newIndex_ = -1;
};

// Combo box: Style 0 lets the user type (Text and Change), 2 only chooses from the list.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
public:
    explicit ComboBox(QWidget* parent);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index) { removeItem(index); }
    void Clear() { clear(); }
    QString List(int index) const { return itemText(index); }
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index) { setCurrentIndex(index); }
    qint32 ItemData(int index) const { return itemData(index).toInt(); }
    void SetItemData(int index, qint32 data) { setItemData(index, data); }
    int NewIndex() const { return newIndex_; }
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    int Style() const { return isEditable() ? 0 : 2; }
    void SetStyle(int style) { setEditable(style != 2); }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }

private:
    bool sorted_ = false;
    int newIndex_ = -1;
};

} // namespace forms
