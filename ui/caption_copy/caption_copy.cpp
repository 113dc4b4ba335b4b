#include "ui/caption_copy/caption_copy.h"

#include "ui/caption_copy/window_pixels.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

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

CaptionCopy::CaptionCopy(TLabel& label)
    : label_(label)
    , accessibilityActive_(QAccessible::isActive()) {
    QAccessible::installActivationObserver(this);
}

CaptionCopy::~CaptionCopy() {
    QAccessible::removeActivationObserver(this);
}

bool CaptionCopy::show(const QString& caption, const QString& shown) {
    const int split = FirstDifference(shown, caption);
    if (copy(caption, shown, split))
        return true;
    splitToKeep_ = split;
    return false;
}

// What the last paint found is asked again where a change made earlier in the same handler,
// which has repainted nothing yet, may have ended it: the label's look (stillDrawsOneRun) and
// its place in the window (FindPlaceInWindow). A repaint of the label still pending (posted by
// something else) is harmless: it paints the caption just copied over the same pixels. The new
// caption is not checked for characters one run cannot show: its start is the shown text,
// measured only as one run, and its end was kept from one.
bool CaptionCopy::copy(const QString& caption, const QString& shown, int split) {
    if (!windowTakesCopies_ || !tails_ || !line_ || accessibilityActive_ ||
        !label_.stillDrawsOneRun())
        return false;
    if (lineText_ != shown || split <= 0 || split >= caption.size())
        return false;
    // The pen position of the first changed character, moved by the change of its pair's
    // kerning with the unchanged character before it.
    const QChar before = caption.at(split - 1);
    const qreal left = line_->starts[std::size_t(split)] +
                       tails_->kerning(before, caption.at(split)) -
                       tails_->kerning(before, split < shown.size() ? shown.at(split) : QChar());
    const CaptionTail* tail = tails_->find(QStringView(caption).mid(split), left);
    // Kept, the label's width kept, on a whole pixel, and no ink across the cut either way.
    if (!tail || !EndsAtPixel(left + tail->line.starts.back(), label_.width()) ||
        !CaptionTails::near(left, qRound(left)) || !CaptionTails::inkApartAt(*line_, split, left))
        return false;
    const QRect end(qRound(left), 0, label_.width() - qRound(left), label_.height());
    if (!CopyIntoWindow(FindPlaceInWindow(&label_), end, tail->pixels))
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
    ++copied_;
    return true;
}

// Where the painter painted the whole label into the window's backing store, the pixels it left
// there for the caption's end are what any later repaint of that end paints, until the label's
// look changes.
void CaptionCopy::painted(const QPainter& painter, const QRegion& region) {
    windowTakesCopies_ =
        PaintsLikeACopy(&label_) &&
        label_.palette().brush(label_.backgroundRole()).style() == Qt::SolidPattern;
    if (!windowTakesCopies_) {
        if (tails_)
            tails_->clear();
        return;
    }
    // Only a caption that changed at its end: a first caption would only cost a measure.
    if (splitToKeep_ <= 0 || !(QRegion(label_.rect()) - region).isEmpty() ||
        !FindPlaceInWindow(&label_).store)
        return;
    const QString shown = label_.text();
    if (!tails_)
        tails_ = std::make_unique<CaptionTails>(label_.font());
    if (!line_ || lineText_ != shown) {
        line_ = tails_->measure(shown);
        lineText_ = shown;
    }
    if (!line_ || !EndsAtPixel(line_->starts.back(), label_.width()))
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
            PaintedPixels(&label_, painter,
                          QRect(qRound(left), 0, label_.width() - qRound(left), label_.height()));
        if (pixels.isNull())
            return;
        tails_->keep({shown.mid(split), left, std::move(pixels), EndOf(*line_, split)});
    }
}

void CaptionCopy::lookChanged(QEvent::Type change) {
    if (change == QEvent::FontChange)
        tails_.reset(); // measured in the old font
    else if (tails_)
        tails_->clear();
    if (change == QEvent::FontChange || change == QEvent::Paint)
        line_.reset();
}

void CaptionCopy::accessibilityActiveChanged(bool active) {
    accessibilityActive_ = active;
    if (active)
        label_.syncQLabelText();
}

} // namespace ui
