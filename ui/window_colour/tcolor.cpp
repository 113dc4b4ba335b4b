/*
 * Converts a TColor to a QColor, either from its own bytes or through the application's palette,
 * which is read anew on each call so that a changed theme takes effect.
 */
#include "ui/window_colour/tcolor.h"

#include <QApplication>
#include <QPalette>

namespace ui {

namespace {

constexpr std::uint32_t ColorButtonFace = 15;
constexpr std::uint32_t ColorWindow = 5;
constexpr std::uint32_t ColorWindowText = 8;

QColor SystemColor(std::uint32_t index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case ColorButtonFace:
        return palette.color(QPalette::Button);
    case ColorWindow:
        return palette.color(QPalette::Base);
    case ColorWindowText:
        return palette.color(QPalette::Text);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ToQColor(TColor color) {
    if (IsSystemColor(color))
        return SystemColor(color & 0xFF);
    // Red is the lowest byte: clSkyBlue, 0x00F0CAA6, gives red 166, green 202, blue 240.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace ui
