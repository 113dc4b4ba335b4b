#pragma once
// A framed group: an etched frame around its rectangle with its caption set into the top edge,
// 8 pixels from the left. It paints no background of its own, so the whole group, behind the
// frame line and the caption too, shows its parent's colour, flat.

#include <QGroupBox>

class QPainter;

namespace ui {

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws the sunken etched frame of a group along the edges of the rectangle.
void DrawEtchedFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

} // namespace ui
