#pragma once
// A framed group of radio buttons in one column, one per item. The group itself is not a tab
// stop; its selected button is the only one. clicked() comes when the user selects a different
// item, after itemIndex has changed; never for the item already selected nor at construction.

#include "ui/controls/group_box.h"

#include <QList>
#include <QStringList>

class QRadioButton;

namespace ui {

class TRadioGroup : public TGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList& items);

    int itemIndex() const { return itemIndex_; }
    // Selects an item without raising clicked(); -1 selects none.
    void setItemIndex(int index);

    QRadioButton* button(int index) const;

signals:
    void clicked();

private:
    void select(int index);
    void updateTabStops();

    QList<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int requestedIndex_ = -1; // kept until there are items to select
};

} // namespace ui
