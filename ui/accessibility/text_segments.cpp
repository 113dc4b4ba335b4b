/*
 * Splits a text into consecutive pieces and picks the one at, before or after an offset. Cuts
 * lists the offsets that bound the pieces, SegmentOf finds by binary search which piece holds the
 * offset, and SegmentText turns the result into a string. BoundedTextInterface fetches content()
 * anew for each request and keeps no state, so no order of calls is needed.
 */
#include "ui/accessibility/text_segments.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace ui::accessibility {

namespace {

// The offsets where pieces of that kind begin, 0 and the text's end included, in order.
std::vector<qsizetype> Cuts(const QString& text, QAccessible::TextBoundaryType kind) {
    const qsizetype length = text.size();
    std::vector<qsizetype> cuts{0};
    QTextBoundaryFinder::BoundaryType finderKind = QTextBoundaryFinder::Grapheme;
    switch (kind) {
    case QAccessible::CharBoundary:
        finderKind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finderKind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderKind = QTextBoundaryFinder::Sentence;
        break;
    default: // lines, paragraphs, no boundary: a single-line text is one piece
        // An empty text keeps the single cut 0, which SegmentOf counts as no pieces; a second 0
        // would make an empty piece.
        if (length > 0)
            cuts.push_back(length);
        return cuts;
    }
    QTextBoundaryFinder finder(finderKind, text);
    finder.toStart();
    // Every step moves forward or ends: at most one step a character.
    for (qsizetype step = 0; step <= length; ++step) {
        const qsizetype next = finder.toNextBoundary();
        // The finder gives -1 when it has no further boundary, which the first test catches; the
        // text's end is left to the push after the loop, so it is added once.
        if (next <= cuts.back() || next >= length)
            break;
        // A word ends where its next piece (spaces, punctuation) begins; a boundary inside a
        // run of neither is no boundary of a word.
        const bool kept = kind != QAccessible::WordBoundary ||
                          (finder.boundaryReasons() &
                           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
        if (kept)
            cuts.push_back(next);
    }
    if (length > 0)
        cuts.push_back(length);
    return cuts;
}

// Needs 0 <= index < cuts.size() - 1, since it reads the cut after index too; SegmentOf checks
// this before each call.
TextSegment Piece(const std::vector<qsizetype>& cuts, std::ptrdiff_t index) {
    return {static_cast<int>(cuts[static_cast<std::size_t>(index)]),
            static_cast<int>(cuts[static_cast<std::size_t>(index) + 1])};
}

} // namespace

TextSegment SegmentOf(const QString& text, qint64 offset, QAccessible::TextBoundaryType kind,
                      SegmentPlace place) {
    const qint64 length = text.size();
    // Must come before the range check, which would reject -1 as outside the text.
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return {};
    const int end = static_cast<int>(length);
    const std::vector<qsizetype> cuts = Cuts(text, kind);
    const auto pieces = static_cast<std::ptrdiff_t>(cuts.size()) - 1; // 0 for an empty text
    // The piece holding offset; at the end, the last piece, but for a character, which is none.
    std::ptrdiff_t at = std::upper_bound(cuts.begin(), cuts.end(), offset) - cuts.begin() - 1;
    // For "abc" by character the cuts are 0, 1, 2, 3: offset 1 gives piece 1, [1, 2), while offset
    // 3 gives index 3, one past the last piece, so At is {3, 3} and Before is [2, 3). By line the
    // cuts are 0, 3, and offset 3 is held back to piece 0, the whole text.
    if (offset == length && (kind == QAccessible::CharBoundary || pieces == 0))
        at = pieces;
    else
        at = std::min(at, pieces - 1);
    switch (place) {
    case SegmentPlace::At:
        return at < pieces ? Piece(cuts, at) : TextSegment{end, end};
    case SegmentPlace::Before:
        return at > 0 ? Piece(cuts, at - 1) : TextSegment{0, 0};
    case SegmentPlace::After:
        return at + 1 < pieces ? Piece(cuts, at + 1) : TextSegment{end, end};
    }
    return {};
}

QString SegmentText(const QString& text, qint64 offset, QAccessible::TextBoundaryType kind,
                    SegmentPlace place, int* start, int* end) {
    const TextSegment segment = SegmentOf(text, offset, kind, place);
    *start = segment.start;
    *end = segment.end;
    // The caller still receives -1 in both ends here.
    if (segment.start < 0)
        return {};
    return text.mid(segment.start, segment.end - segment.start);
}

TextSegment ClampedRange(qint64 start, qint64 end, qint64 length) {
    if (end == -1)
        end = length;
    const qint64 from = std::clamp<qint64>(start, 0, length);
    // Using from as the lower bound makes a reversed range empty: with length 5, (4, 2) gives {4,
    // 4}, and (-3, 9) gives {0, 5}.
    const qint64 to = std::clamp<qint64>(end, from, length);
    return {static_cast<int>(from), static_cast<int>(to)};
}

QString BoundedTextInterface::text(int start, int end) const {
    // Read once, so that the range is clamped to the same string it cuts.
    const QString shown = content();
    const TextSegment range = ClampedRange(start, end, shown.size());
    return shown.mid(range.start, range.end - range.start);
}

int BoundedTextInterface::characterCount() const {
    return static_cast<int>(content().size());
}

QString BoundedTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType kind,
                                           int* start, int* end) const {
    return SegmentText(content(), offset, kind, SegmentPlace::At, start, end);
}

QString BoundedTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType kind,
                                               int* start, int* end) const {
    return SegmentText(content(), offset, kind, SegmentPlace::Before, start, end);
}

QString BoundedTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType kind,
                                              int* start, int* end) const {
    return SegmentText(content(), offset, kind, SegmentPlace::After, start, end);
}

} // namespace ui::accessibility
