#include "ui/controls/group_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace ui {

namespace {
constexpr int CaptionLeft = 8;    // where the caption starts in the top edge
constexpr int CaptionPadding = 2; // the gap the caption cuts into the frame line on each side
} // namespace

// The sunken etched line: a dark rectangle with a light one a pixel to the right and below.
// Filled as eight one-pixel bands: the general line drawing cost the group boxes a quarter of a
// million instructions each at start.
void DrawEtchedFrame(QPainter& painter, const QRect& r, const QPalette& palette) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 6 || h < 6) { // where the general lines overlap, they draw it themselves
        qDrawShadeRect(&painter, r, palette, /*sunken=*/true, /*lineWidth=*/1);
        return;
    }
    const QBrush& dark = palette.dark();
    painter.fillRect(x, y, w - 1, 1, dark);
    painter.fillRect(x, y + h - 2, w - 1, 1, dark);
    painter.fillRect(x, y + 1, 1, h - 3, dark);
    painter.fillRect(x + w - 2, y + 1, 1, h - 3, dark);
    const QBrush& light = palette.light();
    painter.fillRect(x + 1, y + 1, w - 3, 1, light);
    painter.fillRect(x + 1, y + 2, 1, h - 4, light);
    painter.fillRect(x + w - 1, y, 1, h, light);
    painter.fillRect(x, y + h - 1, w - 1, 1, light);
}

TGroupBox::TGroupBox(QWidget* parent)
    : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The frame line runs through the middle of the caption's line.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    DrawEtchedFrame(painter, frame, palette());

    if (title().isEmpty())
        return;
    const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * CaptionPadding,
                        metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace ui
