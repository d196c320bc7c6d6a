#pragma once

#include <stdexcept>
#include <string>

#include "quorvel/host/objects/ErrorText.h"

namespace quorvel::host {

// The host's error: raised for misuse that the panes name ("Invalid Justification") and for
// bad input from outside (a malformed bitmap file). The text is the whole message. A bad
// value is quoted briefly (ErrorText::quote), never whole.
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& text) : std::runtime_error(text) {}

    // A value of the wrong kind, or one that names nothing, passed to an operation. When an
    // operation performed by name fails with it, Object::perform puts the operation and the
    // receiver's class in front (`inOperation`): "raise: on an Employee: Expected an
    // Integer, got 'abc'".
    static HostError badValue(const std::string& text) {
        HostError error(text);
        error.m_badValue = true;
        return error;
    }
    // The error of an operation on an object, naming both: "selection: on a CPSpinButton:
    // Not among the choices: 'x'".
    static HostError inOperation(const std::string& operation, const std::string& className,
                                 const std::string& text) {
        HostError error(operation + " on " + ErrorText::withArticle(className) + ": " + text);
        error.m_namesOperation = true;
        return error;
    }
    bool isBadValue() const { return m_badValue; }
    bool namesOperation() const { return m_namesOperation; }

private:
    bool m_badValue = false;
    bool m_namesOperation = false;
};

}  // namespace quorvel::host
