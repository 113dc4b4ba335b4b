/*
 * Writes the lines through a QSaveFile, whose temporary file replaces the target only at commit;
 * any earlier return leaves an existing file as it was.
 */
#include "ui/lesson/save_lines.h"

#include <QSaveFile>

namespace ui::lesson {

std::optional<QString> SaveLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    for (const QString& line : lines) {
        if (file.write((line + QLatin1Char('\n')).toUtf8()) < 0)
            return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace ui::lesson
