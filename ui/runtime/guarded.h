#pragma once
// Handlers run behind a guard where they are connected: an exception never unwinds through a
// Qt frame (Qt's libraries run no cleanups while unwinding, which leaves widgets half-updated).

#include "ui/runtime/error_report.h"

#include <exception>
#include <utility>

namespace ui {

// Runs f; an exception that leaves it goes to the general error report, and the program goes on.
template <class F> void RunGuarded(F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
}

} // namespace ui
