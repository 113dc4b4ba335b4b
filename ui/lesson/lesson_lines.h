#pragma once
// The lines the lesson view shows: the newest MaxLines of the trace, oldest first. Older lines
// are dropped as new ones come, so that hours of events take no more memory than a few minutes.

#include "ui/lesson/trace_line.h"

#include <QAbstractListModel>
#include <QStringList>

#include <deque>

namespace ui::lesson {

class LessonLines : public QAbstractListModel {
    Q_OBJECT
public:
    // About a quarter of an hour of a busy lesson, some hundred kilobytes of text.
    static constexpr int MaxLines = 1000;

    enum Role {
        HandlerStartRole = Qt::UserRole + 1, // int, -1 for a line without a handler
        HandlerLengthRole,
        ControlRole, // the control's object name, empty for none
        SerialRole,  // quint64, counting every line ever added, for caches of the line
    };

    using QAbstractListModel::QAbstractListModel;

    void append(TraceLine line);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The texts of the rows, in the order of the rows whatever the order given.
    QStringList texts(QModelIndexList rows) const;
    QStringList allTexts() const;

private:
    struct Entry {
        TraceLine line;
        quint64 serial;
    };
    std::deque<Entry> entries_;
    quint64 nextSerial_ = 0;
};

} // namespace ui::lesson
