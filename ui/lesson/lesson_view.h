#pragma once
// The lesson view: a window of its own beside the main window, showing the trace's lines as they
// come, newest at the bottom. It follows the end unless the reader has scrolled back or moved to
// an earlier line; lines can be chosen (their control is outlined again), selected, copied and
// saved, and the text made larger and smaller (Ctrl++, Ctrl+-, Ctrl+0). Closing it leaves the
// program running.

#include <QWidget>

class QCheckBox;
class QListView;

namespace ui::lesson {

class LessonLines;

class LessonView : public QWidget {
    Q_OBJECT
public:
    // The text's size as the view opens, in points: large enough for the back of a classroom.
    static constexpr int OpeningPointSize = 18;
    static constexpr int SmallestPointSize = 8;
    static constexpr int LargestPointSize = 64;

    explicit LessonView(LessonLines& lines);

    QListView* list() const { return list_; }
    QCheckBox* tickBox() const { return tick_; }

    // The selected lines, in their order, to the clipboard.
    void copySelected();
    // All lines to a file the user picks; a file that cannot be written is said in a box, and
    // the lines stay.
    void saveAll();
    // Saves all lines to path; false, with the reason in a box, when it could not.
    bool saveTo(const QString& path);
    // Steps the text's size up (+1) or down (-1); 0 goes back to the opening size.
    void zoom(int step);

    // The width the view asks for beside the main window, and the least it can do with.
    int preferredWidth() const;
    int minimumUsefulWidth() const;

signals:
    // The reader chose a line: the control that raised it, empty for none.
    void lineChosen(const QString& control);
    void tickShownChanged(bool shown);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void linesAdded();

    LessonLines& lines_;
    QListView* list_;
    QCheckBox* tick_;
    // True while the view keeps the newest line in sight.
    bool followingEnd_ = true;
    // True while the view itself moves the current line along with the end.
    bool movingCurrent_ = false;
};

} // namespace ui::lesson
