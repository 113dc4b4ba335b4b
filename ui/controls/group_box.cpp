#include "ui/controls/group_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace ui {

namespace {
constexpr int CaptionLeft = 8;    // where the caption starts in the top edge
constexpr int CaptionPadding = 2; // the gap the caption cuts into the frame line on each side
} // namespace

TGroupBox::TGroupBox(QWidget* parent)
    : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The frame line runs through the middle of the caption's line.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, /*lineWidth=*/1);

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
