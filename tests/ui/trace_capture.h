#pragma once
// The event trace's lines as a test sees them: a capture of every line its categories write
// while it is installed, and the categories' rules for the length of a test.

#include <QList>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Every line the trace's categories write while a capture is installed, in order.
class TraceCapture {
public:
    TraceCapture() {
        lines_ = &captured_;
        previous_ = qInstallMessageHandler(&TraceCapture::handle);
    }
    ~TraceCapture() {
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The lines with the milliseconds at their start taken off, those of the clock's tick marked
    // with their category.
    QStringList lines() const {
        static const QRegularExpression Stamp(QStringLiteral("^ *\\d+ ms \\| "));
        QStringList result;
        for (const Line& line : captured_) {
            QString text = line.text;
            text.remove(Stamp);
            if (line.category != QLatin1String("tema12.events"))
                text.prepend(QStringLiteral("[%1] ").arg(line.category));
            result << text;
        }
        return result;
    }
    // The lines as written.
    QStringList raw() const {
        QStringList result;
        for (const Line& line : captured_)
            result << line.category + QStringLiteral(": ") + line.text;
        return result;
    }

private:
    struct Line {
        QString category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        if (lines_ && category.startsWith(QLatin1String("tema12.events"))) {
            lines_->append(
                {category, type == QtDebugMsg ? message : QStringLiteral("not debug: ") + message});
            return;
        }
        if (previous_)
            previous_(type, context, message);
    }

    QList<Line> captured_;
    static inline QList<Line>* lines_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

// The categories as a rule string sets them, back to Qt's defaults afterwards.
class TraceRules {
public:
    explicit TraceRules(const QString& rules) { QLoggingCategory::setFilterRules(rules); }
    ~TraceRules() { QLoggingCategory::setFilterRules(QString()); }
    TraceRules(const TraceRules&) = delete;
    TraceRules& operator=(const TraceRules&) = delete;
};
