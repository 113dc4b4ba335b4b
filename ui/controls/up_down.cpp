#include "ui/controls/up_down.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// The size a spinner has before it is placed: as wide as a scroll bar, two arrows high.
constexpr int DefaultWidth = 16;
constexpr int DefaultHeight = 22;

constexpr QChar GroupSeparator = u',';
constexpr int DigitsPerGroup = 3;

// The number a text holds when it is written as a plain whole number: spaces around it are
// allowed, then an optional "-" and ASCII digits only (with Thousands, also "," between them).
// A sign "+", letters, other digits or a value beyond int give nothing.
std::optional<int> PlainWholeNumber(const QString& text, bool grouped) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    QString digits;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        const bool sign = i == begin && c == u'-';
        const bool separator = grouped && c == GroupSeparator && !digits.isEmpty() &&
                               digits.back() != u'-' && i + 1 < end;
        if (separator)
            continue;
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;
        digits.append(c);
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Decimal digits, grouped by threes from the right when asked; never the locale's separator.
QString DecimalText(int value, bool grouped) {
    QString text = QString::number(value);
    if (!grouped)
        return text;
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    for (qsizetype i = text.size() - DigitsPerGroup; i > firstDigit; i -= DigitsPerGroup)
        text.insert(i, GroupSeparator);
    return text;
}

QToolButton* MakeArrow(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // The style paints the arrow itself: no icon is looked up or loaded.
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    upButton_ = MakeArrow(Qt::UpArrow, QStringLiteral("UpButton"), this);
    downButton_ = MakeArrow(Qt::DownArrow, QStringLiteral("DownButton"), this);
    // A step on the press and on every repeat while the button is held; `clicked` would come
    // only after the first repeat delay, and once more on release.
    connect(upButton_, &QToolButton::pressed, this, [this] { step(TUDBtnType::btNext); });
    connect(downButton_, &QToolButton::pressed, this, [this] { step(TUDBtnType::btPrev); });
    resize(sizeHint());
}

QSize TUpDown::sizeHint() const {
    return {DefaultWidth, DefaultHeight};
}

void TUpDown::setAssociate(QLineEdit* edit) {
    if (associate_) {
        associate_->removeEventFilter(this);
        disconnect(associate_, nullptr, this, nullptr);
    }
    associate_ = edit;
    associateObject_ = edit;
    if (!edit)
        return;
    edit->installEventFilter(this);
    // The number in the field is where the next step starts.
    connect(edit, &QLineEdit::textChanged, this, &TUpDown::stepStartChanged);
    followAssociate();
}

QLineEdit* TUpDown::associate() const {
    return associate_;
}

void TUpDown::step(TUDBtnType direction) {
    const auto [lo, hi] = std::minmax(min_, max_);
    const int previous = startValue(lo, hi);
    const qint64 moved = qint64{previous} + (direction == TUDBtnType::btNext ? 1 : -1);
    int next = static_cast<int>(moved);
    if (moved > hi)
        next = wrap_ ? lo : hi;
    else if (moved < lo)
        next = wrap_ ? hi : lo;
    if (next == previous)
        return; // at a limit without Wrap: no change, so no event
    position_ = next;
    // The handler reads the year from the field, so the field holds it before the event.
    if (associate_)
        associate_->setText(textOf(next));
    emit clicked(next > previous ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

int TUpDown::stepStart() const {
    const auto [lo, hi] = std::minmax(min_, max_);
    return startValue(lo, hi);
}

QToolButton* TUpDown::arrow(TUDBtnType direction) const {
    return direction == TUDBtnType::btNext ? upButton_ : downButton_;
}

int TUpDown::startValue(int lo, int hi) const {
    if (associate_) {
        const std::optional<int> shown = PlainWholeNumber(associate_->text(), thousands_);
        if (shown && *shown >= lo && *shown <= hi)
            return *shown;
    }
    return std::clamp(position_, lo, hi);
}

QString TUpDown::textOf(int value) const {
    return DecimalText(value, thousands_);
}

void TUpDown::followAssociate() {
    QWidget* parent = parentWidget();
    if (!associate_ || !parent)
        return;
    QPoint topRight;
    if (associate_->parentWidget() == parent) {
        topRight = QPoint(associate_->geometry().right() + 1, associate_->y());
    } else if (associate_->window() == window()) {
        topRight =
            parent->mapFrom(window(), associate_->mapTo(window(), QPoint(associate_->width(), 0)));
    } else {
        return;
    }
    setGeometry(topRight.x(), topRight.y(), width(), associate_->height());
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upHeight = height() / 2;
    upButton_->setGeometry(0, 0, width(), upHeight);
    downButton_->setGeometry(0, upHeight, width(), height() - upHeight);
}

// A step whose handler opens a modal box leaves the arrow down with its repeat running: the
// release goes to the box. Letting the arrow go stops the repeat, so no step runs behind the
// box and none after it.
void TUpDown::releaseArrows() {
    for (QToolButton* button : {upButton_, downButton_})
        if (button->isDown())
            button->setDown(false);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    // Compared as a plain object: while the edit is being destroyed it is no longer a QLineEdit,
    // and reading the guarded pointer as one would be undefined.
    if (watched != associateObject_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || !isEnabled() || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
            return false;
        step(key->key() == Qt::Key_Up ? TUDBtnType::btNext : TUDBtnType::btPrev);
        return true; // the key was the spinner's
    }
    case QEvent::Move:
    case QEvent::Resize:
        followAssociate();
        return false;
    default:
        return false;
    }
}

} // namespace ui
