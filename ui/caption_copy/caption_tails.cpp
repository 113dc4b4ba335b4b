#include "ui/caption_copy/caption_tails.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A clock that runs a day meets about 150 different ends (the seconds' 60, the tens of
// seconds', the minutes'); each is a few hundred bytes.
constexpr std::size_t MostTails = 256;

// Positions come from whole-pixel glyph advances under full hinting; anything closer than this
// is the same pixel.
constexpr qreal SamePixel = 1.0 / 64;

} // namespace

bool CaptionTails::near(qreal a, qreal b) {
    return std::abs(a - b) < SamePixel;
}

CaptionTails::CaptionTails(const QFont& font)
    : metrics_(font) {}

qreal CaptionTails::kerning(QChar a, QChar b) {
    if (b.isNull())
        return 0;
    const quint32 key = (quint32(a.unicode()) << 16) | b.unicode();
    if (const auto found = kerning_.constFind(key); found != kerning_.cend())
        return *found;
    const QChar pair[2] = {a, b};
    const qreal shift = metrics_.horizontalAdvance(QString(pair, 2)) -
                        metrics_.horizontalAdvance(a) - metrics_.horizontalAdvance(b);
    kerning_.insert(key, shift);
    return shift;
}

std::optional<CaptionLine> CaptionTails::measure(const QString& text) {
    CaptionLine line;
    const auto length = text.size();
    line.starts.reserve(std::size_t(length) + 1);
    line.inkRights.reserve(std::size_t(length));
    for (qsizetype i = 0; i <= length; ++i)
        line.starts.push_back(metrics_.horizontalAdvance(text, int(i)));
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate() || c.isMark())
            return std::nullopt;
        const qreal advance = metrics_.horizontalAdvance(c);
        const QChar next = i + 1 < length ? text.at(i + 1) : QChar();
        // The model the kept ends rest on: each character moves the pen by its own advance and
        // its pair's kerning.
        if (!near(line.starts[std::size_t(i) + 1],
                  line.starts[std::size_t(i)] + advance + kerning(c, next)))
            return std::nullopt;
        line.inkLefts.push_back(line.starts[std::size_t(i)] + metrics_.leftBearing(c));
        line.inkRights.push_back(line.starts[std::size_t(i)] + advance - metrics_.rightBearing(c));
    }
    return line;
}

qreal CaptionTails::inkEnd(const CaptionLine& line, int split) {
    const auto end = std::max_element(line.inkRights.cbegin(), line.inkRights.cbegin() + split);
    return end == line.inkRights.cbegin() + split ? 0 : *end;
}

bool CaptionTails::inkApartAt(const CaptionLine& line, int split, qreal at) {
    return inkEnd(line, split) <= at + SamePixel &&
           std::all_of(line.inkLefts.cbegin() + split, line.inkLefts.cend(),
                       [at](qreal ink) { return ink >= at - SamePixel; });
}

bool CaptionTails::splitsCleanly(const CaptionLine& line, int split) {
    if (split <= 0 || std::size_t(split) >= line.starts.size() - 1)
        return false;
    return inkApartAt(line, split, line.starts[std::size_t(split)]);
}

// FNV-1a over the UTF-16 units: a few characters, hashed inline.
quint64 CaptionTails::hashOf(QStringView text) {
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 1099511628211ULL;
    }
    return hash;
}

const CaptionTail* CaptionTails::find(QStringView text, qreal left) const {
    const quint64 hash = hashOf(text);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].textHash == hash && near(keys_[i].left, left) && tails_[i].text == text)
            return &tails_[i];
    return nullptr;
}

void CaptionTails::keep(CaptionTail tail) {
    if (find(tail.text, tail.left))
        return;
    if (tails_.size() >= MostTails) {
        tails_.erase(tails_.begin());
        keys_.erase(keys_.begin());
    }
    keys_.push_back({hashOf(tail.text), tail.left});
    tails_.push_back(std::move(tail));
}

} // namespace ui
