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
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace ui {

namespace {

QScreen* ScreenForBoxes() {
    if (QWidget* w = QApplication::activeWindow())
        return w->screen();
    return QGuiApplication::primaryScreen();
}

// The window a box belongs to: the program's main window, the shown top-level window that is
// not itself a box. Which window is active does not decide it: a desktop may mark no window
// active (weston's headless one never does), and a box over a box belongs to the main window
// too. Only among several such windows is the active one preferred.
QWidget* MainWindow() {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() != Qt::Window || !w->isVisible() || qobject_cast<MessageDialog*>(w))
            continue;
        if (w == QApplication::activeWindow())
            return w;
        if (!found)
            found = w;
    }
    return found;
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
    const QPointer<QWidget> owner = MainWindow();
    MessageDialog box(text, icon, owner.data());
    box.setWindowModality(Qt::ApplicationModal);
    // Named as the box's transient parent too, which the desktop reads (WM_TRANSIENT_FOR on
    // X11, the xdg_toplevel parent on Wayland) before the box is first shown.
    if (owner && owner->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    const QPointer<QWidget> before = QApplication::activeWindow();
    const BoxTrace trace(text, icon == MessageDialog::Icon::Stop);
    box.exec();
    // The focus goes back to the window that had it (a box under this one, or the main
    // window): a window manager that gives the focus by the pointer (twm) leaves it nowhere
    // when the box closes, so that keys would reach no window until the pointer moves.
    QWidget* back = before ? before.data() : QApplication::activeModalWidget();
    if (!back)
        back = owner.data();
    if (back && back->isVisible())
        back->activateWindow();
}

void ShowMessage(const QString& text) {
    ShowMessageBox(text, MessageDialog::Icon::None);
}

} // namespace ui
