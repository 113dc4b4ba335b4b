#include "ui/controls/label.h"

#include "ui/controls/window_pixels.h"

#include <QEvent>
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

bool IsPlainLineText(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), NeedsGeneralLayout);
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

// Whether a line that ends at x fills a label of that width: qCeil(x) == width, without the
// maths library's ceil.
bool EndsAtPixel(qreal x, int width) {
    return x <= width && x > width - 1;
}

// The index of the first character where two texts differ.
int FirstDifference(const QString& a, const QString& b) {
    const auto common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a.at(i) == b.at(i))
        ++i;
    return int(i);
}

// The layout of a line from its character split on, relative to that character's start.
CaptionLine EndOf(const CaptionLine& line, int split) {
    const auto from = std::size_t(split);
    const qreal left = line.starts[from];
    CaptionLine end;
    for (std::size_t i = from; i < line.starts.size(); ++i)
        end.starts.push_back(line.starts[i] - left);
    for (std::size_t i = from; i < line.inkRights.size(); ++i) {
        end.inkLefts.push_back(line.inkLefts[i] - left);
        end.inkRights.push_back(line.inkRights[i] - left);
    }
    return end;
}

} // namespace

TLabel::TLabel(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque in its parent's colour: a new caption repaints the label alone, not the group
    // behind it, and the pixels of its text do not depend on what lies behind it.
    setAutoFillBackground(true);
    // Kept from here on by the observer: asking QAccessible each second would call into Qt's
    // accessibility and the platform's.
    accessibilityActive_ = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

TLabel::~TLabel() {
    QAccessible::removeActivationObserver(this);
}

void TLabel::setCaption(const QString& caption) {
    const QString shown = text();
    if (caption == shown)
        return;
    const int split = FirstDifference(shown, caption);
    if (showByCopy(caption, shown, split))
        return;
    // The repaint, as QLabel does it; it keeps the end from the first changed character on.
    splitToKeep_ = split;
    behind_ = false;
    // QLabel may still hold this very caption, from before the copies it lags behind.
    if (QLabel::text() == caption)
        update();
    else
        giveQLabel(caption);
    fitToText();
}

// A copy shows what a repaint would only where all of this holds: the label's last paint drew
// a plain line on an opaque solid background into a window that takes copies (window_pixels.h),
// the label still has a plain line's look and the window still takes copies (FindPlaceInWindow)
// now, which a change made earlier in the same handler may have ended, the new caption keeps the
// label's width and differs from the shown one from a character whose pen position the kept layout
// gives, an end of that text at that position was kept, and no ink of the unchanged start reaches
// into the copied rectangle, nor any of the old end out of it. While an assistive technology is
// active, every caption goes through QLabel::setText and its repaint, so what it reads and what it
// sees never part. A repaint of the label still pending (posted by something else) is harmless: it
// paints text(), the caption just copied, over the same pixels.
//
// The new caption is not checked for characters a single run cannot show: its start is the shown
// text, whose layout was measured only for a plain line, and its end was kept from one.
bool TLabel::showByCopy(const QString& caption, const QString& shown, int split) {
    if (!copies_ || !paintsLikeACopy_ || !tails_ || !line_ || accessibilityActive_ ||
        !stillLooksPlain())
        return false;
    // The kept layout is that of the shown text.
    if (lineText_ != shown || split <= 0 || split >= caption.size())
        return false;
    // The pen position of the first changed character, moved by the change of its pair's
    // kerning with the unchanged character before it.
    const QChar before = caption.at(split - 1);
    const qreal left = line_->starts[std::size_t(split)] +
                       tails_->kerning(before, caption.at(split)) -
                       tails_->kerning(before, split < shown.size() ? shown.at(split) : QChar());
    const CaptionTail* tail = tails_->find(QStringView(caption).mid(split), left);
    if (!tail || !EndsAtPixel(left + tail->line.starts.back(), width()) ||
        !CaptionTails::near(left, qRound(left)) || !CaptionTails::inkApartAt(*line_, split, left))
        return false;
    const QRect end(qRound(left), 0, width() - qRound(left), height());
    if (!CopyIntoWindow(FindPlaceInWindow(this), end, tail->pixels))
        return false;

    // The new layout: the unchanged start and the kept end's.
    line_->starts.resize(std::size_t(split));
    line_->inkLefts.resize(std::size_t(split));
    line_->inkRights.resize(std::size_t(split));
    for (qreal start : tail->line.starts)
        line_->starts.push_back(left + start);
    for (std::size_t i = 0; i < tail->line.inkRights.size(); ++i) {
        line_->inkLefts.push_back(left + tail->line.inkLefts[i]);
        line_->inkRights.push_back(left + tail->line.inkRights[i]);
    }
    lineText_ = caption;
    // No QLabel::setText: it would post a repaint and a layout request to the group. QLabel's
    // text catches up when an assistive technology becomes active or QLabel needs it.
    caption_ = caption;
    behind_ = true;
    ++copied_;
    return true;
}

// Called at the end of a plain-line paint: where the painter painted the whole label into the
// window's backing store, the pixels it left there for the caption's end are what any later
// repaint of that end paints, until the label's look changes.
void TLabel::keepPaintedTails(const QPainter& painter, const QRegion& painted) {
    // What a copy relies on that changes only with a repaint is looked at in each one; where it
    // no longer holds, nothing kept is shown again.
    paintsLikeACopy_ =
        PaintsLikeACopy(this) && palette().brush(backgroundRole()).style() == Qt::SolidPattern;
    if (!paintsLikeACopy_) {
        dropKept();
        return;
    }
    // Only a label whose caption changes at its end: the window's other captions are set once,
    // and measuring them would only cost the first frame.
    if (!copies_ || splitToKeep_ <= 0 || !(QRegion(rect()) - painted).isEmpty() ||
        !FindPlaceInWindow(this).store)
        return;
    const QString shown = text();
    if (!tails_)
        tails_ = std::make_unique<CaptionTails>(font());
    if (!line_ || lineText_ != shown) {
        line_ = tails_->measure(shown);
        lineText_ = shown;
    }
    if (!line_ || !EndsAtPixel(line_->starts.back(), width()))
        return;
    // The end from where the caption changed last, and its last character: the seconds' digit.
    for (const int split : {splitToKeep_, int(shown.size()) - 1}) {
        if (!CaptionTails::splitsCleanly(*line_, split))
            continue;
        const qreal left = line_->starts[std::size_t(split)];
        if (!CaptionTails::near(left, qRound(left)) ||
            tails_->find(QStringView(shown).mid(split), left))
            continue;
        QImage pixels =
            PaintedPixels(this, painter, QRect(qRound(left), 0, width() - qRound(left), height()));
        if (pixels.isNull())
            return;
        tails_->keep({shown.mid(split), left, std::move(pixels), EndOf(*line_, split)});
    }
}

void TLabel::catchUp() {
    if (!behind_)
        return;
    behind_ = false;
    // The same text as shown: QLabel's repaint gives the same pixels.
    giveQLabel(caption_);
}

void TLabel::dropKept() {
    if (tails_)
        tails_->clear();
}

void TLabel::setCopiesEnabled(bool enabled) {
    copies_ = enabled;
    if (!enabled)
        dropKept();
}

void TLabel::accessibilityActiveChanged(bool active) {
    accessibilityActive_ = active;
    if (active)
        catchUp();
}

bool TLabel::hasPlainLineSettings() const {
    return !wordWrap() && isEnabled() && textFormat() != Qt::RichText && !isRightToLeft() &&
           alignment() == (Qt::AlignLeft | Qt::AlignTop) && margin() == 0 && indent() <= 0 &&
           frameWidth() == 0;
}

bool TLabel::hasPlainLineLook() const {
    return hasPlainLineSettings() && pixmap().isNull();
}

void TLabel::giveQLabel(const QString& text) {
    givenToQLabel_ = text;
    setText(text);
}

// hasPlainLineLook() before a copy, each second: a pixmap, a picture or a movie would have
// cleared QLabel's text, so QLabel still holding the text this label gave it says there is none
// (and that nobody set its text past setCaption), without the pixmap's copy QLabel::pixmap()
// makes.
bool TLabel::stillLooksPlain() const {
    return hasPlainLineSettings() && QLabel::text() == givenToQLabel_;
}

bool TLabel::isPlainLine() const {
    return hasPlainLineLook() && IsPlainLineText(text());
}

QSize TLabel::sizeHint() const {
    // QLabel measures its own copy of the text.
    const_cast<TLabel*>(this)->catchUp();
    return QLabel::sizeHint();
}

bool TLabel::event(QEvent* event) {
    if (event->type() == QEvent::Resize)
        dropKept();
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        tails_.reset(); // measured in the old font
        line_.reset();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ParentChange:
        dropKept();
        break;
    default:
        break;
    }
    catchUp();
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!isPlainLine()) {
        // Not a look a copy can show: what was kept is of another.
        dropKept();
        line_.reset();
        catchUp();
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
    keepPaintedTails(painter, event->region());
}

void TLabel::fitToText() {
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else if (isPlainLine()) {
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
