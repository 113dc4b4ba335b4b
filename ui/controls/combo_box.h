#pragma once
// An editable text field with a drop-down list. changed() comes once after every change the
// user makes to the text (typing, deleting, pasting, cutting; every Backspace, in an empty field
// too) and once for every item picked from the list; never for Enter, for leaving the field, or
// at start. A letter typed at the end of the text completes it to the first item that begins
// with the text in any case: the typed letters keep their case and the added rest is selected.

#include <QComboBox>

#include <functional>
#include <optional>

namespace ui {

class ComboEdit;

class TComboBox : public QComboBox {
    Q_OBJECT
    // The height of a row of the list, in pixels.
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    // The drop-down shows at most this many items at once.
    static constexpr int VisibleItems = 8;

    explicit TComboBox(QWidget* parent = nullptr);

    // The whole current text of the edit field.
    QString text() const { return currentText(); }
    // Sets the field's text with no list item selected, raising nothing. Items added to an
    // empty box afterwards do not replace it, until the user changes the text or picks.
    void setText(const QString& text);

    int itemHeight() const { return itemHeight_; }
    // Sets the height of the drop-down list's rows; zero leaves the style's own.
    void setItemHeight(int pixels);

    void showPopup() override;

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class RowHeightDelegate;

    void raiseChanged();
    QString firstItemStartingWith(const QString& prefix) const;
    void stepFromNamedItem(const std::function<void()>& step);
    void showHeldText();
    void prepareList();

    ComboEdit* edit_;
    RowHeightDelegate* rowHeight_ = nullptr; // set when the list first opens
    int itemHeight_ = 0;
    std::optional<QString> heldText_;
};

} // namespace ui
