#pragma once
// Closes the modal boxes a test provokes, recording what each said, so that no test can hang on
// a box: it polls for the active modal widget and presses its OK button.

#include "ui/runtime/message_box.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class BoxCloser : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        ui::MessageDialog::Icon icon;
    };

    explicit BoxCloser(int pollMilliseconds = 5) {
        connect(&poll_, &QTimer::timeout, this, &BoxCloser::closeOpenBox);
        poll_.start(pollMilliseconds);
    }

    const QList<Box>& boxes() const { return boxes_; }
    QStringList texts() const {
        QStringList result;
        for (const Box& b : boxes_)
            result << b.text;
        return result;
    }
    void clear() { boxes_.clear(); }

    // Leaves the next boxes open until resume(), for tests that look at what goes on behind one.
    void hold() { held_ = true; }
    void resume() { held_ = false; }

private:
    void closeOpenBox() {
        if (held_)
            return;
        QPointer<ui::MessageDialog> box =
            qobject_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes_.append({box->windowTitle(), box->text(), box->icon()});
        if (auto* ok = box->findChild<QPushButton*>(QStringLiteral("OkButton")))
            ok->click();
        else
            box->accept();
    }

    QTimer poll_;
    QList<Box> boxes_;
    bool held_ = false;
};
