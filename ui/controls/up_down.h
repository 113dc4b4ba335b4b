#pragma once
// A vertical pair of arrow buttons bound to a line edit (its associate), which steps a number
// within Min and Max, wrapping when Wrap is set, and writes it into the associate as plain
// decimal digits before it raises clicked().

#include "ui/controls/window_block_watch.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ui {

// The direction of a step: btNext when the new value is greater than the previous one.
enum class TUDBtnType { btNext, btPrev };

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap)
    Q_PROPERTY(bool thousands READ thousands WRITE setThousands)
    Q_PROPERTY(QString nextArrowName READ nextArrowName WRITE setNextArrowName)
    Q_PROPERTY(QString previousArrowName READ previousArrowName WRITE setPreviousArrowName)
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int min() const { return min_; }
    void setMin(int value) { min_ = value; }
    int max() const { return max_; }
    void setMax(int value) { max_ = value; }
    // The spinner's own value. Setting it writes nothing into the associate: the associate's
    // text changes only on the user's steps.
    int position() const { return position_; }
    void setPosition(int value) { position_ = value; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    // Digits grouped by threes with "," when set; plain digits when not.
    bool thousands() const { return thousands_; }
    void setThousands(bool on) { thousands_ = on; }

    // Binds the spinner to the edit: it stands against the edit's right edge at its height and
    // the Up and Down keys in the edit step it. The edit's text is left as it is.
    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const;

    // One step up (btNext) or down (btPrev), as a click on an arrow makes. It starts from the
    // associate's number when that is a plain whole number within Min and Max, and from
    // Position otherwise. Past a limit it wraps when Wrap is set; without Wrap a step that
    // would leave the range changes nothing and raises nothing.
    void step(TUDBtnType direction);
    // The number a step starts from, as step() finds it.
    int stepStart() const;

    // The arrow that steps up (btNext) or down (btPrev).
    QToolButton* arrow(TUDBtnType direction) const;
    // What a screen reader calls each arrow ("Следующий год", say); empty by default.
    QString nextArrowName() const { return nextArrowName_; }
    void setNextArrowName(const QString& name) { nextArrowName_ = name; }
    QString previousArrowName() const { return previousArrowName_; }
    void setPreviousArrowName(const QString& name) { previousArrowName_ = name; }

    QSize sizeHint() const override;

signals:
    void clicked(ui::TUDBtnType button);
    // The associate's text changed: stepStart() may say another number.
    void stepStartChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int startValue(int lo, int hi) const;
    QString textOf(int value) const;
    void followAssociate();
    void releaseArrows();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool wrap_ = false;
    bool thousands_ = true;
    QPointer<QLineEdit> associate_;
    const QObject* associateObject_ = nullptr; // for telling its events apart, never dereferenced
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    WindowBlockWatch blockWatch_{this, [this] { releaseArrows(); }};
    QString nextArrowName_;
    QString previousArrowName_;
};

} // namespace ui
