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

    // The error of an operation on an object, naming both: "selection: on a CPSpinButton:
    // Not among the choices: 'x'". An operation performed by name that fails with an error
    // not yet naming its operation gets this form (Object::perform).
    static HostError inOperation(const std::string& operation, const std::string& className,
                                 const std::string& text) {
        HostError error(operation + " on " + ErrorText::withArticle(className) + ": " + text);
        error.m_namesOperation = true;
        return error;
    }
    bool namesOperation() const { return m_namesOperation; }

private:
    bool m_namesOperation = false;
};

}  // namespace quorvel::host
