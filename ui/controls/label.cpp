#include "ui/controls/label.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>

namespace ui {

namespace {

// Characters that make QLabel lay the text out in a way one run of glyphs cannot show: a
// mnemonic marker, the start of a tag (rich text), line breaks, tabs and other controls,
// right-to-left letters and the marks that steer the direction of a run.
bool NeedsGeneralLayout(QChar c) {
    const QChar::Direction direction = c.direction();
    return c == u'&' || c == u'<' || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || direction == QChar::DirR || direction == QChar::DirAL;
}

} // namespace

TLabel::TLabel(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque in its parent's colour: a new caption repaints the label alone, not the group
    // behind it.
    setAutoFillBackground(true);
}

void TLabel::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    fitToText();
}

bool TLabel::isPlainLine() const {
    if (wordWrap() || !isEnabled() || textFormat() == Qt::RichText || isRightToLeft() ||
        alignment() != (Qt::AlignLeft | Qt::AlignTop) || margin() != 0 || indent() > 0 ||
        frameWidth() != 0 || !pixmap().isNull())
        return false;
    const QString shown = text();
    return std::none_of(shown.cbegin(), shown.cend(), NeedsGeneralLayout);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!isPlainLine()) {
        QLabel::paintEvent(event);
        return;
    }
    // The pen the style gives an enabled label's text: the foreground role in the colour group
    // of the label's present state.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QRect area = contentsRect();
    painter.drawText(QPointF(area.left(), area.top() + QFontMetricsF(font()).ascent()), text());
}

void TLabel::fitToText() {
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else if (isPlainLine()) {
        const QFontMetricsF metrics(font());
        resize(qCeil(metrics.horizontalAdvance(text())), qCeil(metrics.height()));
    } else {
        resize(sizeHint());
    }
}

} // namespace ui
