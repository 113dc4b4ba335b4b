#pragma once
// The simple message box: the text word-wrapped at half the screen width, one OK button that
// is both the default and the cancel button, the application title as caption, centred on the
// screen, modal. The caller waits until it is closed; timers keep ticking meanwhile.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    enum class Icon { None, Stop };
    MessageDialog(const QString& text, Icon icon, QWidget* parent = nullptr);

    QString text() const;
    Icon icon() const { return icon_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Icon icon_;
    QLabel* textLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Shows text in a message box with no icon and returns when the user has closed it.
void ShowMessage(const QString& text);

// Shows a message box and returns when the user has closed it; the box of the error report.
void ShowMessageBox(const QString& text, MessageDialog::Icon icon);

} // namespace ui
