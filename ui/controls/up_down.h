#pragma once
// A vertical pair of arrow buttons bound to a line edit (its associate), which steps a number
// within Min and Max, wrapping when Wrap is set, and writes it into the associate as plain
// decimal digits before it raises clicked().

#include <QWidget>

class QLineEdit;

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
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int min() const { return min_; }
    void setMin(int value) { min_ = value; }
    int max() const { return max_; }
    void setMax(int value) { max_ = value; }
    int position() const { return position_; }
    void setPosition(int value) { position_ = value; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    bool thousands() const { return thousands_; }
    void setThousands(bool on) { thousands_ = on; }

    // Binds the spinner to the edit: it stands against the edit's right edge at its height and
    // the Up and Down keys in the edit step it.
    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const { return associate_; }

    // One step up (btNext) or down (btPrev), as a click on an arrow makes.
    void step(TUDBtnType direction);

signals:
    void clicked(ui::TUDBtnType button);

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool wrap_ = false;
    bool thousands_ = true;
    QLineEdit* associate_ = nullptr;
};

} // namespace ui
