#include "ui/runtime/app_title.h"

#include <QCoreApplication>
#include <QFile>

#include <cwctype>

#include <limits.h>
#include <unistd.h>

namespace ui {

namespace {
QString& StoredTitle() {
    static QString title;
    return title;
}

// Lower case by the C library, one code point at a time, in the locale of LC_CTYPE.
QString LocaleLower(const QString& text) {
    QList<uint> codes = text.toUcs4();
    for (uint& code : codes)
        code = static_cast<uint>(std::towlower(static_cast<wint_t>(code)));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}
} // namespace

QString ApplicationTitleFromPath(const QByteArray& executablePath) {
    const QByteArray fileName = executablePath.mid(executablePath.lastIndexOf('/') + 1);
    QString name = QFile::decodeName(fileName);
    if (const qsizetype stop = name.indexOf(QLatin1Char('.')); stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    // The first character is one code point, which may take two UTF-16 units.
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + LocaleLower(name.mid(firstLength));
}

QByteArray ExecutablePath() {
    // The kernel's link holds the bytes of the path; Qt's own path of the executable is empty
    // when those bytes are no valid UTF-8.
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof path)
        return QByteArray(path, length);
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QString ApplicationTitle() {
    return StoredTitle();
}

void SetApplicationTitle(const QString& title) {
    StoredTitle() = title;
}

} // namespace ui
