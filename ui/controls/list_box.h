#pragma once
// A list of plain text rows with the click event the window relies on: userClicked() comes once
// for each click on a row (the selected one too), each keyboard move of the selection, and each
// selection by type-ahead. Only the left button clicks; the others do nothing.

#include <QListWidget>

#include <functional>
#include <utility>

namespace ui {

class TListBox : public QListWidget {
    Q_OBJECT
    // The height of a row of the list, in pixels.
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    // Milliseconds on a clock that never goes back; type-ahead measures the pause between
    // letters with it.
    using Clock = std::function<qint64()>;
    // Letters typed less than this many milliseconds apart are collected into one search text.
    static constexpr qint64 TypeAheadDelayMs = 500;

    explicit TListBox(QWidget* parent = nullptr);

    // The selected position, -1 with none (a row that only has the keyboard focus frame, as
    // after Tab into the list, is not selected).
    int itemIndex() const;

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int pixels);

    // Replaces the clock the type-ahead reads, so that a test can step time by hand.
    void setTypeAheadClock(Clock clock) { clock_ = std::move(clock); }

    // Type-ahead: adds the typed letters to those collected (a new collection after a pause of
    // TypeAheadDelayMs), selects the first row from the top whose text begins with them in any
    // case, and raises userClicked() even when that row was already selected.
    void keyboardSearch(const QString& search) override;

signals:
    void userClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags
    selectionCommand(const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    void eraseTypedLetter();
    void startNewCollectionAfterPause();
    void selectByTypedText();
    void selectRowAndClick(int row);

    class RowHeightDelegate;
    int itemHeight_ = 0;
    RowHeightDelegate* rowHeight_;

    Clock clock_;
    QString typed_;
    qint64 lastTypedAt_ = 0;
    bool typedBefore_ = false;

    // A key press raises at most once, after the key has done all its work.
    bool inKeyPress_ = false;
    bool clickDueFromKey_ = false;

    // A mouse gesture raises once, when its last button is released.
    bool mouseDown_ = false;
    bool leftPressOnRow_ = false;
    int selectedAtPress_ = -1;
};

} // namespace ui
