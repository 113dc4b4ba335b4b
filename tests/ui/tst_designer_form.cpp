// The window description as Qt Designer reads it, through the program's Designer plugin: the
// plugin makes every control class the description names, and the form it builds holds the
// window's controls, of the same classes under the same parents, with every property the
// description sets and every row of the lists as the window that uic builds from the same file.

#include "test_main.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString FormFile = QStringLiteral(TEMA12_FORM_FILE);

struct DescribedProperty {
    QString widget;
    QString property;
};

// The properties the description sets on each control (not those of its list rows), and the
// control classes it declares, as the file holds them.
struct Description {
    QList<DescribedProperty> properties;
    QStringList customClasses;
};

Description ReadDescription() {
    Description description;
    QFile file(FormFile);
    if (!file.open(QIODevice::ReadOnly))
        return description;
    QXmlStreamReader xml(&file);
    QStringList widgets; // the open <widget> elements, innermost last
    int itemDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView element = xml.name();
        if (xml.isStartElement()) {
            if (element == u"widget")
                widgets << xml.attributes().value(QLatin1String("name")).toString();
            else if (element == u"item")
                ++itemDepth;
            else if (element == u"property" && itemDepth == 0 && !widgets.isEmpty())
                description.properties.push_back(DescribedProperty{
                    widgets.last(), xml.attributes().value(QLatin1String("name")).toString()});
            else if (element == u"customwidget") {
                xml.readNextStartElement(); // <class>
                description.customClasses << xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (element == u"widget")
                widgets.removeLast();
            else if (element == u"item")
                --itemDepth;
        }
    }
    return description;
}

// A label sizes itself to its text in the window's font; the description keeps its box, and so
// does Designer. Its place is the description's in both.
bool FitsItsText(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) != nullptr;
}

QStringList RowsOf(const QWidget* control) {
    QStringList rows;
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
    } else if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < box->count(); ++i)
            rows << box->itemText(i);
    }
    return rows;
}

} // namespace

class TstDesignerForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pluginMakesEveryControlClass();
    void sameControls();
    void sameProperties_data();
    void sameProperties();
    void sameRows();

private:
    // The control of that name in the form Designer's way built, and in the window.
    QWidget* designed(const QString& name) const;
    QWidget* window(const QString& name) const;

    QUiLoader loader_;
    Description description_;
    std::unique_ptr<QWidget> designed_;
    std::optional<WindowFixture> window_;
};

void TstDesignerForm::initTestCase() {
    description_ = ReadDescription();
    QVERIFY2(!description_.properties.isEmpty(), qPrintable(FormFile));
    loader_.clearPluginPaths();
    loader_.addPluginPath(QStringLiteral(TEMA12_DESIGNER_PLUGIN_DIR));
    QFile file(FormFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    designed_.reset(loader_.load(&file));
    QVERIFY2(designed_, qPrintable(loader_.errorString()));
    window_.emplace();
}

void TstDesignerForm::cleanupTestCase() {
    designed_.reset();
    window_.reset();
}

QWidget* TstDesignerForm::designed(const QString& name) const {
    return designed_->objectName() == name ? designed_.get() : designed_->findChild<QWidget*>(name);
}

QWidget* TstDesignerForm::window(const QString& name) const {
    TForm1* form = window_->form();
    return form->objectName() == name ? form : form->findChild<QWidget*>(name);
}

void TstDesignerForm::pluginMakesEveryControlClass() {
    QVERIFY(!description_.customClasses.isEmpty());
    const QStringList known = loader_.availableWidgets();
    for (const QString& className : description_.customClasses) {
        QVERIFY2(known.contains(className), qPrintable(className));
        const std::unique_ptr<QWidget> made(loader_.createWidget(className));
        QVERIFY2(made, qPrintable(className));
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
    }
}

void TstDesignerForm::sameControls() {
    QStringList names;
    for (const DescribedProperty& described : description_.properties) {
        if (!names.contains(described.widget))
            names << described.widget;
    }
    for (const QString& name : names) {
        const QWidget* designedControl = designed(name);
        const QWidget* windowControl = window(name);
        QVERIFY2(designedControl && windowControl, qPrintable(name));
        const char* designedClass = designedControl->metaObject()->className();
        if (windowControl->isWindow()) {
            // The description's QWidget, which the window's own class extends.
            QVERIFY2(windowControl->inherits(designedClass), designedClass);
            continue;
        }
        QCOMPARE(QString::fromLatin1(designedClass),
                 QString::fromLatin1(windowControl->metaObject()->className()));
        QCOMPARE(designedControl->parentWidget()->objectName(),
                 windowControl->parentWidget()->objectName());
    }
}

void TstDesignerForm::sameProperties_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("property");
    for (const DescribedProperty& described : description_.properties) {
        QTest::addRow("%s.%s", qPrintable(described.widget), qPrintable(described.property))
            << described.widget << described.property;
    }
}

void TstDesignerForm::sameProperties() {
    QFETCH(QString, widget);
    QFETCH(QString, property);
    const QWidget* designedControl = designed(widget);
    const QWidget* windowControl = window(widget);
    QVERIFY(designedControl && windowControl);

    if (property == u"geometry") {
        // Where the desktop puts the window is its own; its size is the description's.
        if (windowControl->isWindow())
            QCOMPARE(designedControl->size(), windowControl->size());
        else if (FitsItsText(windowControl))
            QCOMPARE(designedControl->pos(), windowControl->pos());
        else
            QCOMPARE(designedControl->geometry(), windowControl->geometry());
        return;
    }
    if (property == u"buddy") {
        // Not a property of QLabel's: Designer and uic both bind the label to the control.
        const QWidget* designedBuddy = qobject_cast<const QLabel*>(designedControl)->buddy();
        const QWidget* windowBuddy = qobject_cast<const QLabel*>(windowControl)->buddy();
        QVERIFY(designedBuddy && windowBuddy);
        QCOMPARE(designedBuddy->objectName(), windowBuddy->objectName());
        return;
    }
    if (widget == u"Edit1" && property == u"text")
        QSKIP("FormCreate writes today's year into the field");
    const QByteArray name = property.toLatin1();
    QVERIFY2(designedControl->property(name).isValid(), "a property of the control's class");
    QCOMPARE(designedControl->property(name), windowControl->property(name));
}

void TstDesignerForm::sameRows() {
    for (const QString& name : {QStringLiteral("ListBox1"), QStringLiteral("ComboBox1")}) {
        const QStringList rows = RowsOf(designed(name));
        QVERIFY2(!rows.isEmpty(), qPrintable(name));
        QCOMPARE(rows, RowsOf(window(name)));
    }
}

TEMA12_TEST_MAIN(TstDesignerForm)
#include "tst_designer_form.moc"
