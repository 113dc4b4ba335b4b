#pragma once
// The application title: the caption of every message box, fixed at start from the
// executable's file name.

#include <QByteArray>
#include <QString>

namespace ui {

// The part after the last path separator, cut at its first full stop, its first character
// kept and the rest in lower case: "/opt/DEMO.APP.EXE" gives "Demo". The path is the file
// system's bytes, decoded as Qt decodes file names (UTF-8, each invalid byte becoming U+FFFD);
// lower case follows the C library's rules for the process's LC_CTYPE locale, so "TIRE" gives
// "Tıre" under tr_TR.UTF-8.
QString ApplicationTitleFromPath(const QByteArray& executablePath);

// The full path of the running executable as the file system holds it, whatever its bytes.
QByteArray ExecutablePath();

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

} // namespace ui
