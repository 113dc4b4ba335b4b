#pragma once
// A list of plain text rows with the click event the window relies on: userClicked() comes once
// for each click on a row (the selected one too), each keyboard move of the selection, and each
// selection by type-ahead.

#include <QListWidget>

namespace ui {

class TListBox : public QListWidget {
    Q_OBJECT
    // The height of a row of the list, in pixels.
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit TListBox(QWidget* parent = nullptr);

    // The selected position, -1 with none.
    int itemIndex() const { return currentRow(); }

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int pixels) { itemHeight_ = pixels; }

signals:
    void userClicked();

private:
    int itemHeight_ = 0;
};

} // namespace ui
