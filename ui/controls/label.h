#pragma once
// A label whose size follows its text: it grows or shrinks to the right and downwards from
// its fixed top-left corner. A word-wrapping label keeps its width and takes the height its
// text needs at that width.

#include <QLabel>

namespace ui {

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
};

} // namespace ui
