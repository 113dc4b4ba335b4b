#pragma once
// A label whose size follows its text: it grows or shrinks to the right and downwards from
// its fixed top-left corner. A word-wrapping label keeps its width and takes the height its
// text needs at that width.
//
// A caption that is one plain line is measured and drawn as a single run of glyphs, the same
// pixels QLabel draws, without QLabel's general text layout for several lines, tabs and
// mnemonics: the window's captions are such lines, and the clock's and the countdown's are
// set every second.

#include <QEvent>
#include <QLabel>

#include <memory>

class QPainter;
class QRegion;

namespace ui {

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    // What may show a new caption without the label's repaint, where it can be sure of the same
    // pixels (the copied seconds of ui/caption_copy/). A label without one repaints every
    // caption, and looks and behaves the same.
    class Shortcut {
    public:
        virtual ~Shortcut() = default;
        // Shows caption in place of shown; false leaves it to the label's repaint.
        virtual bool show(const QString& caption, const QString& shown) = 0;
        // The label has just drawn its text as one run, with painter, over region.
        virtual void painted(const QPainter& painter, const QRegion& region) = 0;
        // The label's look changed: a font, palette, style, size or state change (its event's
        // type), or a paint that was not one run (QEvent::Paint).
        virtual void lookChanged(QEvent::Type change) = 0;
    };

    explicit TLabel(QWidget* parent = nullptr);
    ~TLabel() override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The text shown. QLabel::text() is not virtual and lags behind a caption a shortcut showed:
    // through a TLabel, this one is always the shown text.
    QString text() const { return qlabelTextStale_ ? shown_ : QLabel::text(); }

    // Takes the shortcut, in place of any before; none: every caption repaints.
    void setShortcut(std::unique_ptr<Shortcut> shortcut);
    Shortcut* shortcut() const { return shortcut_.get(); }

    // Whether the caption is drawn as one run: one line of plain text, no mnemonic, left to
    // right, at the top left of a label without frame, margin or indent, and no pixmap.
    bool drawsOneRun() const;
    // What of drawsOneRun() can change with no repaint of the label yet, asked before each
    // shortcut: the settings, and QLabel still holding the text this label gave it (a pixmap, a
    // picture or a movie clears it, as does a text set past setCaption), without the copy of the
    // pixmap QLabel::pixmap() makes.
    bool stillDrawsOneRun() const;
    // Gives QLabel the text shown, for what reads QLabel's own (assistive technology, its
    // measures and its paint).
    void syncQLabelText();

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
    // The settings that let a caption be drawn as one run.
    bool oneRunSettings() const;
    void setQLabelText(const QString& text);
    void fitToText();

    QString shown_;         // the text shown while QLabel's lags behind
    QString givenToQLabel_; // the text this label last set on QLabel
    bool qlabelTextStale_ = false;
    bool fitsText_ = true;
    std::unique_ptr<Shortcut> shortcut_;
};

} // namespace ui
