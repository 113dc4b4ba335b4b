#include "ui/runtime/message_box.h"

#include "ui/runtime/app_title.h"
#include "ui/runtime/event_trace.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

namespace {

QScreen* ScreenForBoxes() {
    if (QWidget* w = QApplication::activeWindow())
        return w->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

MessageDialog::MessageDialog(const QString& text, Icon icon, QWidget* parent)
    : QDialog(parent)
    , icon_(icon) {
    setWindowTitle(ApplicationTitle());
    // A box speaks in the desktop's own font, whatever font the program's windows use.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setObjectName(icon == Icon::Stop ? QStringLiteral("ErrorReport")
                                     : QStringLiteral("MessageBox"));

    textLabel_ = new QLabel(text, this);
    textLabel_->setObjectName(QStringLiteral("MessageText"));
    textLabel_->setTextFormat(Qt::PlainText);
    textLabel_->setWordWrap(true);
    textLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAccessibleName(windowTitle());
    setAccessibleDescription(text);
    // Wrap at half the screen width: the label is as wide as the wrapped text needs, no wider.
    const QScreen* screen = ScreenForBoxes();
    const int wrapWidth = screen ? screen->geometry().width() / 2 : 512;
    const QRect needed = QFontMetrics(textLabel_->font())
                             .boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextWordWrap, text);
    textLabel_->setFixedWidth(std::min(wrapWidth, needed.width() + 1));

    auto* row = new QHBoxLayout;
    if (icon == Icon::Stop) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("MessageIcon"));
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(
            style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(side, side));
        iconLabel->setAlignment(Qt::AlignTop);
        row->addWidget(iconLabel);
    }
    row->addWidget(textLabel_, 1);

    // One button, OK: the default button for Enter, and Escape rejects, which closes it too.
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(okButton_, 0, Qt::AlignHCenter);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

QString MessageDialog::text() const {
    return textLabel_->text();
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A box opens centred on the screen, not on the window that owns it.
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->geometry().center());
        move(frame.topLeft());
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ShowMessageBox(const QString& text, MessageDialog::Icon icon) {
    MessageDialog box(text, icon, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    const BoxTrace trace(text, icon == MessageDialog::Icon::Stop);
    box.exec();
}

void ShowMessage(const QString& text) {
    ShowMessageBox(text, MessageDialog::Icon::None);
}

} // namespace ui
