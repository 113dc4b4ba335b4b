/*
 * Measures and paints the list's rows through one shared text layout routine, so that the height
 * reserved for a line fits the way it is drawn. The view asks sizeHint for the row's size, which
 * comes from a cache keyed by the line's serial and is laid out only when missing. Painting lets
 * the style draw the row without text and then draws the laid-out text on top.
 */
#include "ui/lesson/line_delegate.h"

#include "ui/lesson/lesson_lines.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace ui::lesson {

namespace {

// Room around the text of a line, in pixels of the line's font size.
int Margin(const QFont& font) {
    // A sixth of the font's height, at least 2: a height of 30 gives 5, a height of 9 would give 1
    // and is raised to 2.
    return std::max(2, QFontMetrics(font).height() / 6);
}

// The narrowest a line is wrapped to, however narrow the view.
constexpr int MinimumTextWidth = 40;

} // namespace

LineDelegate::LineDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , view_(view) {}

qreal LineDelegate::layOut(QTextLayout& layout, const QFont& font, const QModelIndex& index,
                           const QColor& handlerColour, int width) {
    layout.setText(index.data(Qt::DisplayRole).toString());
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int start = index.data(LessonLines::HandlerStartRole).toInt();
    if (start >= 0) {
        QTextLayout::FormatRange handler;
        handler.start = start;
        handler.length = index.data(LessonLines::HandlerLengthRole).toInt();
        handler.format.setFontWeight(QFont::Bold);
        if (handlerColour.isValid())
            handler.format.setForeground(handlerColour);
        layout.setFormats({handler});
    }
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

QSize LineDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                             const QModelIndex& index) const {
    // Asked of every line each time a line comes: the margin is measured once a font.
    const QFont& font = view_->font();
    // The margin starts at -1, so the first call always comes in here. A new font makes all the
    // cached heights stale.
    if (heightsMargin_ < 0 || font != heightsFont_) {
        heights_.clear();
        heightsFont_ = font;
        heightsMargin_ = Margin(font);
    }
    const int width = std::max(MinimumTextWidth, view_->viewport()->width() - 2 * heightsMargin_);
    // Serials of lines dropped from the model stay in the cache, so it is emptied once it holds
    // more than twice MaxLines; the heights still needed are measured again.
    if (width != heightsWidth_ || heights_.size() > 2 * LessonLines::MaxLines) {
        heights_.clear();
        heightsWidth_ = width;
    }
    const quint64 serial = index.data(LessonLines::SerialRole).toULongLong();
    auto known = heights_.constFind(serial);
    if (known == heights_.constEnd()) {
        QTextLayout layout;
        // Rounded up, so that a fraction of a pixel does not cut the last line.
        const int height = static_cast<int>(std::ceil(layOut(layout, font, index, {}, width)));
        known = heights_.insert(serial, height + 2 * heightsMargin_);
    }
    // With a margin of 5 and a viewport 400 wide, the text gets 390, and a text 84 high makes a
    // row of 400 by 94.
    return {width + 2 * heightsMargin_, *known};
}

void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Must follow initStyleOption, which fills the text in from the model; left there, the style
    // would draw it under ours.
    item.text.clear();
    QStyle* style = view_->style();
    // The row's background, selection and focus as the style draws them, the text left out.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view_);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QColor text =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // On a selected row the handler takes the highlighted text's colour, as the link colour is not
    // meant for the highlight's background.
    const QColor handler = selected ? text : option.palette.color(group, QPalette::Link);
    QTextLayout layout;
    const int margin = Margin(view_->font());
    layOut(layout, view_->font(), index, handler, option.rect.width() - 2 * margin);
    // The painter is shared with the other rows, so the pen is put back afterwards.
    painter->save();
    painter->setPen(text);
    layout.draw(painter, QPointF(option.rect.left() + margin, option.rect.top() + margin));
    painter->restore();
}

} // namespace ui::lesson
