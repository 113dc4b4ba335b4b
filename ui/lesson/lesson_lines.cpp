/*
 * Keeps the trace's lines in a deque and offers them to Qt's views as a flat list model. New lines
 * go in at the back and the oldest leave at the front, each change announced to the views between
 * its begin and end calls. Rows shift as lines leave, so each entry also carries a serial that
 * stays the same.
 */
#include "ui/lesson/lesson_lines.h"

#include <algorithm>

namespace ui::lesson {

void LessonLines::append(TraceLine line) {
    // At the limit the removal is announced and finished before the insertion begins: with 1000
    // entries the front one goes, 999 remain, and the new line becomes row 999.
    if (entries_.size() >= static_cast<std::size_t>(MaxLines)) {
        beginRemoveRows({}, 0, 0);
        entries_.pop_front();
        endRemoveRows();
    }
    const int row = static_cast<int>(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back({std::move(line), nextSerial_++});
    endInsertRows();
}

int LessonLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant LessonLines::data(const QModelIndex& index, int role) const {
    // The indexing below has no bounds check of its own, so an invalid, foreign or out-of-range
    // index ends here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return entry.line.text;
    case HandlerStartRole:
        return entry.line.handlerStart;
    case HandlerLengthRole:
        return entry.line.handlerLength;
    case ControlRole:
        return entry.line.control;
    case SerialRole:
        return entry.serial;
    default:
        return {};
    }
}

QStringList LessonLines::texts(QModelIndexList rows) const {
    // Selections come in any order: rows 7, 2, 5 give the texts of 2, 5, 7.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList result;
    for (const QModelIndex& index : rows) {
        if (index.model() == this && index.isValid())
            result << entries_[static_cast<std::size_t>(index.row())].line.text;
    }
    return result;
}

QStringList LessonLines::allTexts() const {
    QStringList result;
    result.reserve(static_cast<qsizetype>(entries_.size()));
    for (const Entry& entry : entries_)
        result << entry.line.text;
    return result;
}

} // namespace ui::lesson
