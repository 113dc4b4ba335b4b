#pragma once
// The lesson view's lines saved as text, one a line, in UTF-8.

#include <QString>
#include <QStringList>

#include <optional>

namespace ui::lesson {

// Writes lines to path, replacing the file only once all is written; the reason, in words for
// the user, when it could not.
std::optional<QString> SaveLines(const QString& path, const QStringList& lines);

} // namespace ui::lesson
