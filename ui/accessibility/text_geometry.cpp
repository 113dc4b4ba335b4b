#include "ui/accessibility/text_geometry.h"

#include <QFontMetrics>

#include <algorithm>

namespace ui::accessibility {

std::vector<int> CharacterEdges(const QString& text, const QFontMetrics& metrics) {
    std::vector<int> edges;
    edges.reserve(static_cast<std::size_t>(text.size()) + 1);
    edges.push_back(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        edges.push_back(edges.back() + (pair ? metrics.horizontalAdvance(text.mid(i, 2))
                                             : metrics.horizontalAdvance(text.at(i))));
        if (pair) {
            edges.push_back(edges.back());
            ++i;
        }
    }
    return edges;
}

namespace {

// Whether [from, to) lies in [low, high) as the clip type asks: a span cut by a clipped edge
// does not.
bool Within(qint64 from, qint64 to, qint64 low, qint64 high, Clip clip) {
    if (to <= low || from >= high)
        return false;
    const bool clipsMin = clip == Clip::Min || clip == Clip::Both;
    const bool clipsMax = clip == Clip::Max || clip == Clip::Both;
    return !(clipsMin && from < low) && !(clipsMax && to > high);
}

} // namespace

TextSegment CharactersWithin(const std::vector<int>& edges, int left, int top, int height,
                             const QRect& area, Clip horizontal, Clip vertical) {
    if (edges.size() < 2 || area.isEmpty() ||
        !Within(top, qint64(top) + height, area.top(), qint64(area.top()) + area.height(),
                vertical))
        return {};
    const std::size_t characters = edges.size() - 1;
    // The edges rise with the offset: the first character that ends past the area's left side,
    // and from there those within it.
    const qint64 low = qint64(area.left()) - left;
    const qint64 high = low + area.width();
    auto i = static_cast<std::size_t>(std::upper_bound(edges.begin() + 1, edges.end(), low) -
                                      edges.begin() - 1);
    std::size_t start = characters;
    std::size_t end = 0;
    for (; i < characters && edges[i] < high; ++i) {
        if (edges[i] == edges[i + 1])
            continue; // no width of its own: it goes with its neighbour
        if (Within(edges[i], edges[i + 1], low, high, horizontal)) {
            start = std::min(start, i);
            end = i + 1;
        }
    }
    if (end == 0)
        return {};
    // The second half of a pair ends with it.
    while (end < characters && edges[end] == edges[end + 1])
        ++end;
    return {static_cast<int>(start), static_cast<int>(end)};
}

} // namespace ui::accessibility
