#pragma once
// The text colour of the captions that lie on the window colour. A caption keeps the theme's text
// colour where it is readable on that background, by the contrast ratio of the Web Content
// Accessibility Guidelines (4.5 : 1 for body text); elsewhere it is black or white, whichever
// contrasts more. So a light theme's dark text stays as it is on every window colour, and a dark
// theme's light text turns black on yellow.

#include <QColor>
#include <QPalette>

namespace ui {

// The lowest contrast ratio at which a caption counts as readable.
inline constexpr double ReadableContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) with L1 the relative luminance of the lighter colour and L2 that of
// the darker one: from 1 (the same colour) to 21 (black on white). Alpha is not looked at.
double ContrastRatio(const QColor& a, const QColor& b);

// themeText where it is readable on background, otherwise black or white, whichever contrasts
// more (black when both contrast the same).
QColor ReadableTextColor(const QColor& themeText, const QColor& background);

// The palette a window gives the controls that take its colour: window as their background and,
// in the active and inactive groups, a readable caption colour where the theme's is not. Only
// those roles are set; every other one, and the disabled group's text, stays the theme's.
QPalette WindowColorPalette(const QPalette& theme, const QColor& window);

// The palette of a control inside such a window that keeps its own colours (a field, a list, a
// button): the theme's text colour back wherever the window's palette set another, so that
// not even its scroll bar's arrows change; nothing else is set.
QPalette OwnColorsPalette(const QPalette& theme, const QPalette& window);

} // namespace ui
