#pragma once
// Records the paint events of the widgets it watches, with the region each one repainted.

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

class PaintRecorder : public QObject {
public:
    void watch(QWidget* w) {
        w->installEventFilter(this);
        regions_[w];
    }
    QList<QRegion> regions(QWidget* w) const { return regions_.value(w); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            regions_[static_cast<QWidget*>(o)] << static_cast<QPaintEvent*>(e)->region();
        return false;
    }

private:
    QHash<QWidget*, QList<QRegion>> regions_;
};
