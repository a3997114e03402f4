#pragma once
#include "base/Printable.h"

#include <stdexcept>
#include <string>

namespace brackwell {

// An error whose text is the sentence the user reads; fronts show it as it is.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A setting holds a value that the script cannot use. Names the setting, so
// that a front can take the user to the control to fix, and for a text of
// several lines the line (from 1; 0 for the control as a whole).
class SettingRefused : public UserError {
public:
    SettingRefused(std::string setting, const std::string& message, int line = 0)
        : UserError(message), setting_(std::move(setting)), line_(line) {}
    const std::string& setting() const { return setting_; }
    int line() const { return line_; }

private:
    std::string setting_;
    int line_ = 0;
};

// A text that had to be a whole number and is not.
class ConversionError : public UserError {
public:
    explicit ConversionError(const std::string& text)
        : UserError("'" + printable(text) + "' is not a valid integer value") {}
};

// A setting looked up as one kind exists as another.
class InvalidKindError : public UserError {
public:
    using UserError::UserError;
};

// A name that no setting bears, where the caller needs it to exist.
class UnknownSettingError : public UserError {
public:
    explicit UnknownSettingError(const std::string& name)
        : UserError("There is no setting named '" + printable(name) + "'.") {}
};

} // namespace brackwell
