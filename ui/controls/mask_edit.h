#pragma once
// A single-line field with an edit mask of cells, "!90:00;1;_" for the countdown's time.

#include "ui/controls/focus_guard.h"

#include <QLineEdit>

namespace ui {

class TMaskEdit : public QLineEdit, public FocusLeaveGuard {
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    QString editMask() const { return editMask_; }
    void setEditMask(const QString& mask);

    // The character shown in the mask's time separator cell and yielded in its text.
    void setTimeSeparator(const QString& separator);

    // The five cells in order, an empty cell given as a space: "  :  " untouched.
    QString fieldText() const;

    // True after the user changed the content by typing or deleting, until Escape.
    bool isEdited() const { return edited_; }

    bool allowFocusLeave() override;

protected:
    bool edited_ = false;
    QString editMask_;
};

} // namespace ui
