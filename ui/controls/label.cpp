#include "ui/controls/label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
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

// Whether the font itself has a glyph for every character of the text. One it lacks is drawn in
// a fallback font, whose ascent and descent the line's height takes as well. QFontMetrics'
// inFont() answers for the fallbacks too; the raw font is the font's own.
bool DrawnInTheFontAlone(const QFont& font, const QString& text) {
    const QRawFont own = QRawFont::fromFont(font);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!own.supportsCharacter(c))
            return false;
    }
    return true;
}

} // namespace

TLabel::TLabel(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque in its parent's colour: a new caption repaints the label alone, not the group
    // behind it, and the pixels of its text do not depend on what lies behind it.
    setAutoFillBackground(true);
}

// Out of line: the shortcut's type is complete here.
TLabel::~TLabel() = default;

void TLabel::setCaption(const QString& caption) {
    const QString shown = text();
    if (caption == shown)
        return;
    if (shortcut_ && shortcut_->show(caption, shown)) {
        // No QLabel::setText: it would post a repaint and a layout request to the group.
        shown_ = caption;
        qlabelTextStale_ = true;
        return;
    }
    qlabelTextStale_ = false;
    // QLabel may still hold this very caption, from before the shortcuts it lags behind.
    if (QLabel::text() == caption)
        update();
    else
        setQLabelText(caption);
    fitToText();
}

void TLabel::setShortcut(std::unique_ptr<Shortcut> shortcut) {
    syncQLabelText();
    shortcut_ = std::move(shortcut);
}

void TLabel::syncQLabelText() {
    if (!qlabelTextStale_)
        return;
    qlabelTextStale_ = false;
    // The same text as shown: QLabel's repaint gives the same pixels.
    setQLabelText(shown_);
}

void TLabel::setQLabelText(const QString& text) {
    givenToQLabel_ = text;
    setText(text);
}

bool TLabel::oneRunSettings() const {
    return !wordWrap() && isEnabled() && textFormat() != Qt::RichText && !isRightToLeft() &&
           alignment() == (Qt::AlignLeft | Qt::AlignTop) && margin() == 0 && indent() <= 0 &&
           frameWidth() == 0;
}

bool TLabel::drawsOneRun() const {
    const QString shown = text();
    return oneRunSettings() && pixmap().isNull() &&
           std::none_of(shown.cbegin(), shown.cend(), NeedsGeneralLayout);
}

bool TLabel::stillDrawsOneRun() const {
    return oneRunSettings() && QLabel::text() == givenToQLabel_;
}

QSize TLabel::sizeHint() const {
    // QLabel measures its own copy of the text.
    const_cast<TLabel*>(this)->syncQLabelText();
    return QLabel::sizeHint();
}

bool TLabel::event(QEvent* event) {
    if (event->type() == QEvent::Resize && shortcut_)
        shortcut_->lookChanged(QEvent::Resize);
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ParentChange:
        if (shortcut_)
            shortcut_->lookChanged(event->type());
        break;
    default:
        break;
    }
    syncQLabelText();
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!drawsOneRun()) {
        if (shortcut_)
            shortcut_->lookChanged(QEvent::Paint);
        syncQLabelText();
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
    if (shortcut_)
        shortcut_->painted(painter, event->region());
}

void TLabel::fitToText() {
    if (!fitsText_)
        return;
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else if (drawsOneRun()) {
        // The size QLabel gives the same line, without its layout where the font has every
        // glyph: the line is then as high as the font.
        const QFontMetricsF metrics(font());
        const int height =
            DrawnInTheFontAlone(font(), text()) ? qCeil(metrics.height()) : sizeHint().height();
        resize(qCeil(metrics.horizontalAdvance(text())), height);
    } else {
        resize(sizeHint());
    }
}

} // namespace ui
