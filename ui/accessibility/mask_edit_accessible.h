#pragma once
// The masked field as a screen reader finds it: an editable text whose text is what the field
// shows, every cell of it ("__:__" when empty, with the locale's separator), so that the
// offsets of its cursor and of Qt's text events fall on the cells they name. Qt's stock line
// edit reads its text without the empty cells (":" for an empty field).

class QAccessibleInterface;
class QWidget;

namespace ui::accessibility {

QAccessibleInterface* NewAccessibleMaskEdit(QWidget* field);

} // namespace ui::accessibility
