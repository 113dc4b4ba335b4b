#pragma once
// Where the characters of a single-line text lie, for the questions a screen reader asks about
// places: the box of a character or of a range, the character at a point, the characters within
// a rectangle. Each is answered from the characters' left edges, found in one pass over the
// text, so that every answer takes time linear in the text's length (asking for each
// character's box in turn, each measured from the start of the text, takes its square).

#include "ui/accessibility/text_segments.h"

#include <QRect>
#include <QString>

#include <vector>

class QFontMetrics;

namespace ui::accessibility {

// The left edge of each character of text, and its end, from 0: size() + 1 entries. The second
// half of a surrogate pair shares the pair's right edge, so it has no width.
std::vector<int> CharacterEdges(const QString& text, const QFontMetrics& metrics);

// Which characters of a rectangle's edges count as within it: AT-SPI's clip types.
enum class Clip { None = 0, Min = 1, Max = 2, Both = 3 };

// A text interface that knows its characters' places answers these too; the request guard asks
// them in place of a walk over the characters.
class TextGeometry {
public:
    virtual ~TextGeometry() = default;
    // The box around the characters [start, end) in screen coordinates; null for an empty range.
    virtual QRect rangeRect(int start, int end) const = 0;
    // The run of characters whose boxes lie within area (screen coordinates): those cut by an
    // edge count unless the clip type for that axis clips them. {-1, -1} for none.
    virtual TextSegment charactersWithin(const QRect& area, Clip horizontal,
                                         Clip vertical) const = 0;
};

// The run of characters, with left edges and a common top and height, that lie in area.
TextSegment CharactersWithin(const std::vector<int>& edges, int left, int top, int height,
                             const QRect& area, Clip horizontal, Clip vertical);

} // namespace ui::accessibility
