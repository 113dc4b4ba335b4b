#pragma once
// The main of a window test: the program's own application object, so that the event-loop
// backstop, the focus veto and the accessible-object factory are in place exactly as in the
// program.

#include "ui/accessibility/accessible_factory.h"
#include "ui/runtime/application.h"

#include <QTest>

#define TEMA12_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        ui::TApplication app(argc, argv);                                                          \
        ui::accessibility::InstallAccessibleFactory();                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
