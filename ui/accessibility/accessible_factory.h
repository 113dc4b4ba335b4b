#pragma once
// Where Qt finds the accessible objects of the window's own controls. Qt asks for an object's
// accessible interface only when assistive technology, or an accessibility notice, needs it,
// and keeps it while the object lives; the factory itself only compares class names.

namespace ui::accessibility {

// Installs the factory once; later calls do nothing. Called where the program is put together,
// after the application object is made and before the window is.
void InstallAccessibleFactory();

} // namespace ui::accessibility
