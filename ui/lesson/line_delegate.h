#pragma once
// Draws a line of the lesson view: wrapped to the view's width, the handler's name in bold and
// in the theme's link colour, so that it stands out from the rest of the line.

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QTextLayout;

namespace ui::lesson {

class LineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LineDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Lays the line out in layout at the width given; the height it takes.
    static qreal layOut(QTextLayout& layout, const QFont& font, const QModelIndex& index,
                        const QColor& handlerColour, int width);

    QAbstractItemView* view_;
    // Each line's height by its serial, for one width and font, and the font's margin: the view
    // asks for every line's height each time a line comes.
    mutable QHash<quint64, int> heights_;
    mutable int heightsWidth_ = -1;
    mutable QFont heightsFont_;
    mutable int heightsMargin_ = -1;
};

} // namespace ui::lesson
