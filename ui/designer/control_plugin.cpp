/*
 * Serves one control to Designer from the description moved in at construction; initialize() only
 * records that it has run.
 */
#include "ui/designer/control_plugin.h"

#include <utility>

namespace ui {

ControlPlugin::ControlPlugin(ControlDescription description, QObject* parent)
    : QObject(parent)
    , description_(std::move(description)) {}

QString ControlPlugin::group() const {
    return QStringLiteral("tema12");
}

void ControlPlugin::initialize(QDesignerFormEditorInterface* /*core*/) {
    initialized_ = true;
}

} // namespace ui
