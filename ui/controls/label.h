#pragma once
// A label whose size follows its text: it grows or shrinks to the right and downwards from
// its fixed top-left corner. A word-wrapping label keeps its width and takes the height its
// text needs at that width.
//
// A caption that is one plain line (the clock and the countdown, rewritten every second) is
// measured and drawn as a single run of glyphs, the same pixels QLabel draws, without its
// general text layout for several lines, tabs and mnemonics.
//
// Such a caption that keeps its width and differs from the one shown only in its end (a
// second's digit) is shown without a repaint where that is sure to give the same pixels: the
// pixels its own repaint left for that end the last time it showed it are copied into the
// window and that rectangle alone is flushed (caption_tails.h, window_pixels.h). The text is
// then set without a posted repaint, and without QLabel::setText while no assistive technology
// is active; QLabel's text catches up when one becomes active and before QLabel paints or
// measures it. Anything that could change the pixels (palette, font, style, size, the window's
// activation) drops what was kept, and every case it cannot be sure of repaints as QLabel does.

#include "ui/controls/caption_tails.h"

#include <QAccessible>
#include <QLabel>

#include <memory>
#include <optional>

namespace ui {

class TLabel : public QLabel, private QAccessible::ActivationObserver {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TLabel(QWidget* parent = nullptr);
    ~TLabel() override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The text shown. QLabel::text() is not virtual and lags behind while captions are copied
    // with no assistive technology active: through a TLabel, this one is always the shown text.
    QString text() const { return behind_ ? caption_ : QLabel::text(); }

    // Whether the caption takes the single-run path: one line of plain text, no mnemonic, left
    // to right, at the top left of a label without frame, margin or indent.
    bool isPlainLine() const;

    // For tests: captions shown by a copy of kept pixels since the label was made, and a switch
    // that turns the copies off (every caption then repaints).
    int copiedCaptions() const { return copied_; }
    void setCopiesEnabled(bool enabled);

    // Whether the label sizes itself to its text, as it does unless told otherwise. Qt Designer
    // turns it off: there the box in the window description is what is edited and saved,
    // whatever font Designer draws the caption in.
    bool fitsText() const { return fitsText_; }
    void setFitsText(bool on) { fitsText_ = on; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // isPlainLine() but for the text: the label's settings allow a single run, and it shows no
    // pixmap.
    bool hasPlainLineLook() const;
    // The settings alone: no wrap, enabled, not rich text, left to right, at the top left,
    // no margin, indent or frame.
    bool hasPlainLineSettings() const;
    void accessibilityActiveChanged(bool active) override;
    bool showByCopy(const QString& caption, const QString& shown, int split);
    void keepPaintedTails(const QPainter& painter, const QRegion& painted);
    void giveQLabel(const QString& text);
    bool stillLooksPlain() const;
    void catchUp();
    void dropKept();
    void fitToText();

    QString caption_;       // the text shown while QLabel's lags behind
    QString givenToQLabel_; // the text this label last set on QLabel
    mutable bool behind_ = false;
    bool copies_ = true;
    bool fitsText_ = true;
    bool paintsLikeACopy_ = false;     // as the last paint found (window_pixels.h)
    bool accessibilityActive_ = false; // as QAccessible last told the label
    int copied_ = 0;
    // The split of the caption that the next repaint keeps the end from: where the caption
    // last changed, counting from the first character that differs.
    int splitToKeep_ = -1;
    std::unique_ptr<CaptionTails> tails_;
    std::optional<CaptionLine> line_; // the layout of the text shown, once a repaint measured it
    QString lineText_;                // the text line_ is the layout of
};

} // namespace ui
