#include "ui/runtime/error_report.h"

#include "ui/runtime/message_box.h"

namespace ui {

namespace {
// Characters up to the full stop (space, quotes, "!", ")", ",", "-", ".") already end a sentence.
constexpr char16_t LastCodeThatEndsAMessage = u'.';
} // namespace

QString FinishErrorMessage(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= LastCodeThatEndsAMessage)
        return message;
    return message + QLatin1Char('.');
}

void ReportError(const QString& message) {
    ShowMessageBox(FinishErrorMessage(message), MessageDialog::Icon::Stop);
}

} // namespace ui
