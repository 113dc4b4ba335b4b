#pragma once
// One of the program's own controls as Qt Designer offers it: Designer makes the real control,
// so that a form shows it as the window does (a label's caption, the calendar's page, the
// spinner's arrows), and it knows the control's own properties, which it then writes as a
// class's properties rather than as dynamic ones.

#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

namespace ui {

struct ControlDescription {
    QString className; // as the window description names it: "ui::TLabel"
    QString header;    // the include that declares it, as uic writes it
    QString toolTip;
    bool container = false; // Designer lets other controls be dropped into it
    QString domXml;         // what a new one from Designer's widget box starts as
    std::function<QWidget*(QWidget* parent)> create;
};

class ControlPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    explicit ControlPlugin(ControlDescription description, QObject* parent = nullptr);

    QString name() const override { return description_.className; }
    QString group() const override;
    QString toolTip() const override { return description_.toolTip; }
    QString whatsThis() const override { return description_.toolTip; }
    QString includeFile() const override { return description_.header; }
    QIcon icon() const override { return {}; }
    bool isContainer() const override { return description_.container; }
    QWidget* createWidget(QWidget* parent) override { return description_.create(parent); }
    bool isInitialized() const override { return initialized_; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override { return description_.domXml; }

private:
    ControlDescription description_;
    bool initialized_ = false;
};

} // namespace ui
