#pragma once
// The main window: its controls come from the window description (tform1.ui), its behaviour
// from the handler methods below, each named after its control and event.

#include "ui/controls/up_down.h"
#include "ui/runtime/event_trace.h"
#include "ui/window_colour/tcolor.h"
#include "ui_tform1.h"

#include <QWidget>

namespace ui {
class TTimer;
class LocaleWatcher;
} // namespace ui

class TForm1 : public QWidget, public Ui_TForm1 {
    Q_OBJECT
public:
    // Builds the whole window from its description, then runs FormCreate once.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    ui::TTimer* Timer1 = nullptr; // the clock
    ui::TTimer* Timer2 = nullptr; // the countdown

    // The font of the window and of every control without one of its own.
    static QFont windowFont();

    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor color);

    void Button1Click(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void FormCreate(QObject* Sender);
    void UpDown1Click(QObject* Sender, ui::TUDBtnType Button);
    void Timer2Timer(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void CheckBox3Click(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void ListBox1Click(QObject* Sender);

    // What the event trace compares before and after each handler: the module's state and what
    // the window shows of it (the clock and countdown labels, the year field, the calendar's
    // date, the countdown timer, the panels, the colour).
    ui::TracedValues tracedState() const;

private:
    // What the handlers read before they act, as the trace names it (tform1_trace.cpp).
    QString listBox1Reads() const;    // the selected row, and the DayName it is compared with
    QString comboBox1Reads() const;   // the text, and the MonthName it is compared with
    QString button2Reads() const;     // the masked field's text
    QString upDown1Reads() const;     // the year field's text after the spinner's step
    QString radioGroup1Reads() const; // the chosen item

    void applyOwnFonts();
    void applyTabOrder();
    void wireEvents();
    void applySystemLocale(const QLocale& timeLocale);
    void applyColor();
    void followThemeColors();

    ui::TColor color_ = ui::clBtnFace;
    ui::LocaleWatcher* localeWatcher_ = nullptr;
};

// The one main window, set before its construction goes any further than its base.
extern TForm1* Form1;
