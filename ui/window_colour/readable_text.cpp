/*
 * Picks caption colours by contrast and builds the two palettes that carry them.
 * WindowColorPalette marks as set only what it changes, and OwnColorsPalette reads those marks to
 * undo the caption colour for controls that keep their own.
 */
#include "ui/window_colour/readable_text.h"

#include <cmath>

namespace ui {

namespace {

// The relative luminance of an sRGB colour: each channel made linear, then weighted as the eye
// sees it.
double RelativeLuminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColor(const QColor& themeText, const QColor& background) {
    if (ContrastRatio(themeText, background) >= ReadableContrast)
        return themeText;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On yellow, of luminance 0.9278, white reaches about 1.07 (1.05 / 0.9778) and black about
    // 19.6 (0.9778 / 0.05), so black is taken.
    return ContrastRatio(white, background) > ContrastRatio(black, background) ? white : black;
}

QPalette WindowColorPalette(const QPalette& theme, const QColor& window) {
    QPalette palette = theme;
    palette.setResolveMask(0); // nothing of the theme's is fixed: it passes on as it changes
    palette.setColor(QPalette::Window, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = theme.color(group, QPalette::WindowText);
        const QColor readable = ReadableTextColor(text, window);
        if (readable != text)
            palette.setColor(group, QPalette::WindowText, readable);
    }
    return palette;
}

QPalette OwnColorsPalette(const QPalette& theme, const QPalette& window) {
    QPalette palette = theme;
    palette.setResolveMask(0);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // isBrushSet looks at the resolve mask, not at the colour, so it relies on the mask having
        // been cleared before the window's colours were set. Setting the theme's colour explicitly
        // keeps the control from inheriting the window's.
        if (window.isBrushSet(group, QPalette::WindowText))
            palette.setColor(group, QPalette::WindowText, theme.color(group, QPalette::WindowText));
    }
    return palette;
}

} // namespace ui
