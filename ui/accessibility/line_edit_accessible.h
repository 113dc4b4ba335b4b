#pragma once
// The window's line edits as a screen reader finds them: an editable text whose text is what the
// field shows. For the masked field that is every cell ("__:__" when empty, with the locale's
// separator), so that the offsets of its cursor and of Qt's text events fall on the cells they
// name (Qt's stock line edit reads it without the empty cells, ":"). Every answer about the text
// is computed here within the text's bounds, whatever offsets and ranges are asked for.

class QAccessibleInterface;
class QWidget;

namespace ui::accessibility {

// For a QLineEdit; the masked field is edited only by its keys, so it offers no text changes.
QAccessibleInterface* NewAccessibleLineEdit(QWidget* field);
QAccessibleInterface* NewAccessibleMaskEdit(QWidget* field);

} // namespace ui::accessibility
