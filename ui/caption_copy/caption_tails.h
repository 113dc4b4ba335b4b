#pragma once
// The ends of one-line captions as a repaint left them in the window, kept so that a label can
// show a later caption that differs only in its end by copying those pixels, without a repaint.
//
// The clock and the countdown change a second's digit or two each second: a repaint of the
// label would lay out, draw and flush the whole text, while the pixels of "…:05" are the same
// every minute. A kept end is valid only as far as the line's layout is the sum of its
// characters' own advances and the kerning of neighbouring pairs, which CaptionLine checks for
// each line it measures; where it is not, nothing is kept and the label repaints.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace ui {

// Where each character of one line of text sits and where its ink ends, in logical pixels from
// the line's start.
struct CaptionLine {
    std::vector<qreal> starts;    // the pen position of each character, and the line's end last
    std::vector<qreal> inkLefts;  // the left edge of each character's ink
    std::vector<qreal> inkRights; // the right edge of each character's ink
};

// The pixels of a caption's end, from the pen position of its first character to the label's
// right edge, the label's full height, in the window's device pixels.
struct CaptionTail {
    QString text;
    qreal left = 0; // where the end starts in the label
    QImage pixels;
    CaptionLine line; // the end's own layout, relative to left
};

// Measures lines in one font and keeps the ends a label painted in it. Everything kept is for
// the label's present font, colours, style and size: the label drops it on any change of them.
class CaptionTails {
public:
    explicit CaptionTails(const QFont& font);

    // The layout of a whole line, or nothing where the line is not laid out as its characters
    // and their pairs (shaping, a surrogate pair, a mark drawn over its neighbour).
    std::optional<CaptionLine> measure(const QString& text);
    // How much the pair's kerning moves the second character of a and b (b may be null: none).
    qreal kerning(QChar a, QChar b);

    // Whether the ends of text from character split on can be kept apart from what comes before
    // it: no ink of the start reaches past the split, none of the end reaches before it.
    static bool splitsCleanly(const CaptionLine& line, int split);
    // Whether, with the characters from split on starting at pen position at, no ink of the
    // start reaches past at and none of the end reaches before it.
    static bool inkApartAt(const CaptionLine& line, int split, qreal at);
    // The right edge of the ink of the characters before split (0 for none).
    static qreal inkEnd(const CaptionLine& line, int split);
    // Whether two positions are the same pixel.
    static bool near(qreal a, qreal b);

    const CaptionTail* find(QStringView text, qreal left) const;
    void keep(CaptionTail tail);
    void clear() {
        tails_.clear();
        keys_.clear();
    }

private:
    // What a search compares first, side by side in one small array: a search each second then
    // reads one or two cache lines, not every kept tail with its text and pixels.
    struct Key {
        quint64 textHash;
        qreal left;
    };
    static quint64 hashOf(QStringView text);

    QFontMetricsF metrics_;
    QHash<quint32, qreal> kerning_;
    std::vector<CaptionTail> tails_;
    std::vector<Key> keys_; // keys_[i] is of tails_[i]
};

} // namespace ui
