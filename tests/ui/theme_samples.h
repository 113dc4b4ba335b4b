#pragma once
// What the colour tests paint the window in and how they read the colours back from its picture.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>

// Adwaita's dark colours, as Qt's GTK theme gives them.
inline QPalette DarkPalette() {
    QPalette dark(QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                  QColor(0x20, 0x20, 0x20), QColor(0x2a, 0x2a, 0x2a), QColor(Qt::white),
                  QColor(Qt::white), QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x91, 0x91, 0x8f));
    return dark;
}

// A control's area in its window's coordinates.
inline QRect AreaOf(const QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// A point inside a control's background, away from its text and frame: its bottom-right area.
inline QPoint SamplePoint(const QWidget* control) {
    const QRect r = control->rect();
    return control->mapTo(control->window(), QPoint(r.right() - 3, r.bottom() - 3));
}

// The colour of a window's picture at a point in the window's coordinates.
inline QColor PixelAt(const QImage& image, QPoint p) {
    return image.pixelColor(p * image.devicePixelRatio());
}

// How many pixels of each colour an area of a window's picture holds. The area is in the
// window's coordinates; the picture may hold it at a higher pixel density.
inline QHash<QRgb, int> ColourCounts(const QImage& image, const QRect& area) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

inline QColor MostCommonColour(const QHash<QRgb, int>& counts) {
    QColor found;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), found = QColor(it.key());
    return found;
}

// The colour that covers most of an area: its background, whatever text lies on it.
inline QColor MostCommonColour(const QImage& image, const QRect& area) {
    return MostCommonColour(ColourCounts(image, area));
}
