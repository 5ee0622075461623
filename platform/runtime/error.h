#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <string>

namespace rt {

// The one exception type of the system: the original error number and its Spanish text.
class Error : public std::exception {
public:
    explicit Error(int number);
    Error(int number, QString description);

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    int number_;
    QString description_;
    std::string utf8_;
};

// The standard Spanish message for an error number; each "|" in it takes the next of `args` (an object name,
// a file name). Numbers without a text of their own get the generic application-defined text.
QString errorText(int number, const QStringList& args = {});

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QStringList& args);

} // namespace rt
