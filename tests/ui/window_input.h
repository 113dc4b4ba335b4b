#pragma once
// What the window tests share: the fixed instant they run at, and the ways a person's input
// reaches the window that QTest has no call for.

#include "core/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace window_input {

// Tuesday 28 January 2014, 9:30: "Вторник" and "Январь" are the right answers.
inline core::LocalInstant TuesdayMorning() {
    return {2014, 1, 28, 9, 30, 0, 0};
}

// QTest::keyClicks cannot send Cyrillic letters; they come one key each, as a keyboard
// delivers them, with no key code of their own.
inline void TypeLetters(QWidget* target, const QString& letters) {
    for (const QChar letter : letters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(target, &release);
    }
}

// Check boxes and radio buttons react to clicks on their mark and caption.
inline void ClickMark(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

} // namespace window_input
