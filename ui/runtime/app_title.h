#pragma once
// The application title: the caption of every message box, fixed at start from the
// executable's file name.

#include <QString>

namespace ui {

// The part after the last path separator, cut at its first full stop, its first character
// kept and the rest in lower case: "/opt/DEMO.APP.EXE" gives "Demo".
QString ApplicationTitleFromPath(const QString& executablePath);

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

} // namespace ui
