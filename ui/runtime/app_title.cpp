#include "ui/runtime/app_title.h"

namespace ui {

namespace {
QString& StoredTitle() {
    static QString title;
    return title;
}
} // namespace

QString ApplicationTitleFromPath(const QString& executablePath) {
    QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype stop = name.indexOf(QLatin1Char('.')); stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    // The first character is one code point, which may take two UTF-16 units.
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

QString ApplicationTitle() {
    return StoredTitle();
}

void SetApplicationTitle(const QString& title) {
    StoredTitle() = title;
}

} // namespace ui
