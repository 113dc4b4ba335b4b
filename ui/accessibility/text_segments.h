#pragma once
// The pieces of a text a screen reader asks for by offset: the character, word, sentence or
// line at, before or after an offset, found in a number of steps bounded by the text's length
// at every offset and for every kind of piece. (Qt's own answers walk a boundary finder until it
// reports a boundary, and at the end of a text, or in a text of no words such as "__:__", it
// never does.)

#include <QAccessible>
#include <QString>

namespace ui::accessibility {

enum class SegmentPlace { Before, At, After };

struct TextSegment {
    int start = -1;
    int end = -1;
};

// The piece of that kind at, before or after offset in text, as AT-SPI asks for it: -1 stands
// for the end of the text; an offset outside the text gives {-1, -1}; a piece that is not there
// (before the first, after the last) is empty where it would be. Words and sentences run from
// one boundary to the next, the spaces after a word with it; a line, a paragraph or no boundary
// is the whole text, which is one line.
TextSegment SegmentOf(const QString& text, qint64 offset, QAccessible::TextBoundaryType kind,
                      SegmentPlace place);

// The segment's text, and its ends in *start and *end, as QAccessibleTextInterface answers.
QString SegmentText(const QString& text, qint64 offset, QAccessible::TextBoundaryType kind,
                    SegmentPlace place, int* start, int* end);

// [start, end) held within [0, length] in 64-bit arithmetic; end -1 stands for the end.
TextSegment ClampedRange(qint64 start, qint64 end, qint64 length);

// The reads of a text interface by range and by offset, answered with the bounded pieces above
// over the text the object shows, content().
class BoundedTextInterface : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override;
    int characterCount() const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                         int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                            int* end) const override;

protected:
    virtual QString content() const = 0;
};

} // namespace ui::accessibility
