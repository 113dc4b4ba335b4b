#pragma once
// An environment variable held for the length of a test: set or unset it freely, and it is
// put back as it was when the holder goes.

#include <QByteArray>
#include <QtGlobal>

// Sets a variable of this process's environment; a null array unsets it.
inline void SetEnvironmentVariable(const char* name, const QByteArray& value) {
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name)) {}
    EnvironmentVariable(const char* name, const QByteArray& value)
        : EnvironmentVariable(name) {
        set(value);
    }
    ~EnvironmentVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void set(const QByteArray& value) const { SetEnvironmentVariable(name_, value); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};
