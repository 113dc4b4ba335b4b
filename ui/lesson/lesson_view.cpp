/*
 * Builds the window that lists the trace's lines and turns the reader's actions into signals,
 * clipboard text or a file. The list reads straight from the model passed in, and LineDelegate
 * draws and measures its rows. Two flags steer it: followingEnd_, set from the scroll bar, decides
 * whether new lines pull the view down, and movingCurrent_ keeps the view's own moves of the
 * current line from passing as the reader's choice. The session listens to the signals for a
 * chosen line, the tick box and closing.
 */
#include "ui/lesson/lesson_view.h"

#include "ui/lesson/lesson_lines.h"
#include "ui/lesson/line_delegate.h"
#include "ui/lesson/save_lines.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace ui::lesson {

namespace {

const int ZoomStep = 2;

// Makes a shortcut that works wherever the focus is in the owner's window. The action must be
// added to the owner for its keys to be heard, and as its child it is deleted with it.
QAction* AddAction(QWidget* owner, const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* action = new QAction(owner);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, owner, std::move(run));
    owner->addAction(action);
    return action;
}

} // namespace

LessonView::LessonView(LessonLines& lines)
    : lines_(lines)
    , list_(new QListView(this))
    , tick_(new QCheckBox(QStringLiteral("Тик часов (Timer1Timer)"), this)) {
    setObjectName(QStringLiteral("LessonView"));
    setWindowTitle(QStringLiteral("Урок: события"));
    // The main window alone ends the program; this one closes by itself.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The lines in a size a room can read; the buttons below them keep the desktop's.
    QFont opening = list_->font();
    opening.setPointSize(OpeningPointSize);
    list_->setFont(opening);
    list_->setObjectName(QStringLiteral("LessonLines"));
    list_->setAccessibleName(QStringLiteral("События"));
    // The view does not own the model: the lines must outlive this window.
    list_->setModel(&lines_);
    // setItemDelegate takes no ownership, so the list is also made the delegate's parent.
    list_->setItemDelegate(new LineDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wrapped lines differ in height; with uniform sizes the first row's height would be used for
    // all of them.
    list_->setUniformItemSizes(false);
    // Row heights depend on the viewport's width, so a resize has to lay the rows out again.
    list_->setResizeMode(QListView::Adjust);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    tick_->setToolTip(QStringLiteral("Показывать и тик часов, раз в секунду"));
    auto* copy = new QPushButton(QStringLiteral("Копировать"), this);
    auto* save = new QPushButton(QStringLiteral("Сохранить…"), this);
    auto* smaller = new QPushButton(QStringLiteral("А−"), this);
    auto* larger = new QPushButton(QStringLiteral("А+"), this);
    smaller->setAccessibleName(QStringLiteral("Мельче"));
    smaller->setToolTip(QStringLiteral("Мельче (Ctrl+-)"));
    larger->setAccessibleName(QStringLiteral("Крупнее"));
    larger->setToolTip(QStringLiteral("Крупнее (Ctrl++)"));
    // Outside a dialog a push button answers Enter only with autoDefault on; without it only Space
    // would press the focused button.
    for (QPushButton* button : {copy, save, smaller, larger})
        button->setAutoDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(smaller);
    buttons->addWidget(larger);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(tick_);
    layout->addLayout(buttons);
    setTabOrder(list_, tick_);

    connect(tick_, &QCheckBox::toggled, this, &LessonView::tickShownChanged);
    connect(copy, &QPushButton::clicked, this, &LessonView::copySelected);
    connect(save, &QPushButton::clicked, this, &LessonView::saveAll);
    connect(smaller, &QPushButton::clicked, this, [this] { zoom(-1); });
    connect(larger, &QPushButton::clicked, this, [this] { zoom(+1); });
    AddAction(this, QKeySequence::keyBindings(QKeySequence::Copy), [this] { copySelected(); });
    AddAction(this, QKeySequence::keyBindings(QKeySequence::Save), [this] { saveAll(); });
    QList<QKeySequence> zoomIn = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    // On many keyboards plus is Shift with the equals key, so Ctrl and that key alone zoom in as
    // well.
    zoomIn << QKeySequence(Qt::CTRL | Qt::Key_Equal);
    AddAction(this, zoomIn, [this] { zoom(+1); });
    AddAction(this, QKeySequence::keyBindings(QKeySequence::ZoomOut), [this] { zoom(-1); });
    AddAction(this, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { zoom(0); });

    // The end is followed while the reader is at it; a range grown by new lines brings it along.
    QScrollBar* scroll = list_->verticalScrollBar();
    // Growing the range does not change the value, so followingEnd_ still tells where the reader
    // stood before the new line when rangeChanged looks at it.
    connect(scroll, &QScrollBar::valueChanged, this,
            [this, scroll](int value) { followingEnd_ = value >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int maximum) {
        if (followingEnd_)
            scroll->setValue(maximum);
    });
    connect(&lines_, &QAbstractItemModel::rowsInserted, this, &LessonView::linesAdded);
    const auto chosen = [this](const QModelIndex& index) {
        if (!movingCurrent_ && index.isValid())
            emit lineChosen(index.data(LessonLines::ControlRole).toString());
    };
    // Both signals are needed: currentChanged covers the keyboard, while a click on the line that
    // is already current changes nothing and is reported by clicked alone.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, chosen);
    connect(list_, &QAbstractItemView::clicked, this, chosen);
}

// Runs after the row is in, so the line that was newest is now at last - 1. This also holds when
// the model is full: of 1000 lines the current one at row 999 slips to 998 as the front is
// dropped, and the new line is row 999.
void LessonView::linesAdded() {
    const int last = lines_.rowCount() - 1;
    const QModelIndex current = list_->currentIndex();
    // A reader at the newest line moves on with it, so that a screen reader says each new line;
    // the selection stays as the reader made it.
    if (followingEnd_ && (!current.isValid() || current.row() == last - 1)) {
        // setCurrentIndex emits currentChanged before it returns, so the flag must be up around
        // the call; otherwise each followed line would be sent out as lineChosen.
        movingCurrent_ = true;
        list_->selectionModel()->setCurrentIndex(lines_.index(last), QItemSelectionModel::NoUpdate);
        movingCurrent_ = false;
    }
}

// With nothing selected the current line is copied instead. Each line ends in a line break, the
// last one too, and with no line at all the clipboard keeps what it held.
void LessonView::copySelected() {
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty() && list_->currentIndex().isValid())
        rows << list_->currentIndex();
    const QStringList texts = lines_.texts(rows);
    if (!texts.isEmpty())
        QApplication::clipboard()->setText(texts.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void LessonView::saveAll() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить события"),
                                     QDir::home().filePath(QStringLiteral("события.txt")),
                                     QStringLiteral("Текст (*.txt);;Все файлы (*)"));
    // The path is empty when the dialog is cancelled.
    if (!path.isEmpty())
        saveTo(path);
}

bool LessonView::saveTo(const QString& path) {
    const std::optional<QString> failure = SaveLines(path, lines_.allTexts());
    if (!failure)
        return true;
    // Both values go into a single arg call, so a path that itself contains %2 is not filled in by
    // mistake.
    QMessageBox::warning(this, QStringLiteral("Сохранить события"),
                         QStringLiteral("Не удалось сохранить события в «%1»: %2.\n"
                                        "Строки остались в окне; выберите другое место.")
                             .arg(QDir::toNativeSeparators(path), *failure));
    return false;
}

// Each step is ZoomStep points from the present size, held within the limits: from 18, five steps
// down reach 8, and a sixth asks for 6 and stays at 8.
void LessonView::zoom(int step) {
    QFont changed = list_->font();
    const int size = step == 0 ? OpeningPointSize : changed.pointSize() + step * ZoomStep;
    changed.setPointSize(std::clamp(size, SmallestPointSize, LargestPointSize));
    list_->setFont(changed);
}

// The largest of a fixed floor, room for 40 average characters and what the layout needs. With
// characters 12 pixels wide that is 480 against the floor of 420, so the width grows with the
// zoomed text.
int LessonView::preferredWidth() const {
    return std::max(
        {420, QFontMetrics(list_->font()).averageCharWidth() * 40, minimumSizeHint().width()});
}

// Reckoned like preferredWidth with smaller figures: 24 characters of 12 pixels make 288, just
// over the floor of 280.
int LessonView::minimumUsefulWidth() const {
    return std::max(
        {280, QFontMetrics(list_->font()).averageCharWidth() * 24, minimumSizeHint().width()});
}

// The signal goes out after the base class has handled the event. The session answers it by taking
// down its tap and outline; the view object itself remains.
void LessonView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace ui::lesson
