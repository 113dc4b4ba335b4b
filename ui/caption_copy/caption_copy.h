#pragma once
// The copied seconds: a label's caption that keeps its width and differs from the one shown
// only in its end (a second's digit, the tens, the minutes) is shown by copying into the window
// the pixels the label's own repaint left for that end the last time it showed it, and
// flushing that rectangle alone (ui/platform/xcb/x11.h puts it into an X11 window with one
// request). A repaint of the clock would lay out, draw and flush the whole text each second,
// while the pixels of "…:05" are the same every minute.
//
// It takes a caption only where a copy gives the pixels a repaint gives (caption_tails.h for
// the text, window_pixels.h for the window); everything else it leaves to the label's repaint.
// While an assistive technology is active it takes none, so that what it reads (QLabel's text)
// and what is seen never part.

#include "ui/caption_copy/caption_tails.h"
#include "ui/controls/label.h"

#include <QAccessible>

#include <memory>
#include <optional>

namespace ui {

class CaptionCopy final : public TLabel::Shortcut, private QAccessible::ActivationObserver {
public:
    explicit CaptionCopy(TLabel& label);
    ~CaptionCopy() override;
    CaptionCopy(const CaptionCopy&) = delete;
    CaptionCopy& operator=(const CaptionCopy&) = delete;

    bool show(const QString& caption, const QString& shown) override;
    void painted(const QPainter& painter, const QRegion& region) override;
    void lookChanged(QEvent::Type change) override;

    // For tests: the captions shown by a copy so far.
    int copiedCaptions() const { return copied_; }

private:
    bool copy(const QString& caption, const QString& shown, int split);
    void accessibilityActiveChanged(bool active) override;

    TLabel& label_;
    // Whether the last paint found the window taking copies (window_pixels.h) onto an opaque
    // solid background; what it rests on changes only with a repaint.
    bool windowTakesCopies_ = false;
    // As QAccessible last told: asking it each second would call into Qt's accessibility and
    // the platform's.
    bool accessibilityActive_ = false;
    int copied_ = 0;
    // Where the caption last changed, counting from the first character that differs: the
    // next repaint keeps the end from there.
    int splitToKeep_ = -1;
    std::unique_ptr<CaptionTails> tails_; // for the label's present font
    std::optional<CaptionLine> line_; // the layout of the text shown, once a repaint measured it
    QString lineText_;                // the text line_ is the layout of
};

} // namespace ui
