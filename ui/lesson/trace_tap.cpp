#include "ui/lesson/trace_tap.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <utility>

namespace ui::lesson {

namespace {

// The trace's categories by name: the filter runs as each category is first made, its own
// included, so it must not reach for the category objects themselves.
constexpr const char* EventsCategory = "tema12.events";
constexpr const char* TickCategory = "tema12.events.tick";

} // namespace

TraceTap::TraceTap(std::function<void(const QString&, bool)> line)
    : line_(std::move(line)) {
    Q_ASSERT(!current_);
    current_ = this;
    previousHandler_ = qInstallMessageHandler(&TraceTap::handle);
    // The filter before this one is chained from the first category this one sees: it is
    // taken out first (Qt's default standing in for a moment), then this one goes in.
    previousFilter_ = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter(&TraceTap::filter);
}

TraceTap::~TraceTap() {
    QLoggingCategory::installFilter(previousFilter_);
    qInstallMessageHandler(previousHandler_);
    current_ = nullptr;
}

void TraceTap::setTickShown(bool shown) {
    if (shown == tickShown_)
        return;
    tickShown_ = shown;
    reapplyFilter();
}

void TraceTap::reapplyFilter() {
    // Installing a filter runs it over every category; the one to chain stays the user's.
    QLoggingCategory::installFilter(&TraceTap::filter);
}

// Runs under Qt's lock of the logging registry: it may neither log nor take other locks.
void TraceTap::filter(QLoggingCategory* category) {
    TraceTap* tap = current_;
    if (!tap)
        return;
    if (tap->previousFilter_)
        tap->previousFilter_(category);
    const char* name = category->categoryName();
    if (std::strcmp(name, EventsCategory) == 0) {
        tap->userEvents_ = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
    } else if (std::strcmp(name, TickCategory) == 0) {
        tap->userTick_ = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, tap->userTick_ || tap->tickShown_);
    }
}

void TraceTap::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    TraceTap* tap = current_;
    const char* name = context.category ? context.category : "";
    const bool events = std::strcmp(name, EventsCategory) == 0;
    const bool tick = !events && std::strcmp(name, TickCategory) == 0;
    if (!tap) // a message that came as the tap was being put back
        return;
    bool toOutput = true;
    if (type == QtDebugMsg && (events || tick)) {
        toOutput = events ? tap->userEvents_ : tap->userTick_;
        // The trace is written on the window's thread; a line the view adds never writes one.
        const bool onWindowThread =
            QCoreApplication::instance() &&
            QThread::currentThread() == QCoreApplication::instance()->thread();
        if (onWindowThread && !tap->delivering_ && (events || tap->tickShown_)) {
            tap->delivering_ = true;
            tap->line_(message, tick);
            tap->delivering_ = false;
        }
    }
    if (toOutput && tap->previousHandler_)
        tap->previousHandler_(type, context, message);
}

} // namespace ui::lesson
