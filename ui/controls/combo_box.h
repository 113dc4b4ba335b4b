#pragma once
// An editable text field with a drop-down list. changed() comes once after every change the
// user makes to the text (typing, deleting, pasting; Backspace in an empty field too) and once
// for every item picked from the list; never for Enter, for leaving the field, or at start.

#include <QComboBox>

namespace ui {

class TComboBox : public QComboBox {
    Q_OBJECT
    // The height of a row of the list, in pixels.
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The whole current text of the edit field.
    QString text() const { return currentText(); }
    // Sets the field's text with no list item selected, raising nothing.
    void setText(const QString& text);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int pixels) { itemHeight_ = pixels; }

signals:
    void changed();

private:
    int itemHeight_ = 0;
};

} // namespace ui
