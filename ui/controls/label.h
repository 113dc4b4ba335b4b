#pragma once
// A label whose size follows its text: it grows or shrinks to the right and downwards from
// its fixed top-left corner. A word-wrapping label keeps its width and takes the height its
// text needs at that width.
//
// A caption that is one plain line (the clock and the countdown, rewritten every second) is
// measured and drawn as a single run of glyphs, the same pixels QLabel draws, without its
// general text layout for several lines, tabs and mnemonics.

#include <QLabel>

namespace ui {

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    // Whether the caption takes the single-run path: one line of plain text, no mnemonic, left
    // to right, at the top left of a label without frame, margin or indent.
    bool isPlainLine() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();
};

} // namespace ui
