#pragma once
// The lesson view's hold on the event trace: its categories are switched on for the view, and
// its lines, as Qt's logging passes them on, go to the view as well. What reaches the error
// output stays what the user's own logging rules ask for: a line of a category those rules
// leave off is the view's alone.
//
// It chains Qt's category filter (which applies the rules) and the message handler; one tap at
// a time, installed for its lifetime, and it puts both back as they were when it goes.

#include <QLoggingCategory>
#include <QString>

#include <functional>

namespace ui::lesson {

class TraceTap {
public:
    // line(message, tick): one trace line, without the category's name.
    explicit TraceTap(std::function<void(const QString&, bool)> line);
    ~TraceTap();
    TraceTap(const TraceTap&) = delete;
    TraceTap& operator=(const TraceTap&) = delete;

    // The clock's once-a-second tick is left out unless asked for: it would fill the view.
    void setTickShown(bool shown);
    bool tickShown() const { return tickShown_; }

private:
    static void filter(QLoggingCategory* category);
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void reapplyFilter();

    std::function<void(const QString&, bool)> line_;
    bool tickShown_ = false;
    // What the user's rules say of each category, as the filter before this one left them.
    bool userEvents_ = false;
    bool userTick_ = false;
    bool delivering_ = false;
    QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
    QtMessageHandler previousHandler_ = nullptr;
    static inline TraceTap* current_ = nullptr;
};

} // namespace ui::lesson
