#pragma once
// The general error report: a modal box with the stop icon and the error's message.

#include <QString>

namespace ui {

// A message not empty whose last character's code is above that of "." (46) gets a full stop.
QString FinishErrorMessage(const QString& message);

// Shows the finished message in a modal box captioned with the application title and waits
// for OK. Timer ticks go on meanwhile.
void ReportError(const QString& message);

} // namespace ui
