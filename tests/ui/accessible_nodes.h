#pragma once
// The accessible objects of a window's controls, as a screen reader reaches them.

#include <QAccessible>
#include <QStringList>

inline QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(node);
    return node;
}

// The names of a node's children of one role, in their order.
inline QStringList NamesOf(QAccessibleInterface* node, QAccessible::Role role) {
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i); child->role() == role)
            names << child->text(QAccessible::Name);
    return names;
}
