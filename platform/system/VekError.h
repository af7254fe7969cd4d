// The host's error objects, raised as C++ exceptions.
#pragma once
#include <stdexcept>
#include <string>

class VekError : public std::runtime_error {
public:
    explicit VekError(const std::string& message) : std::runtime_error(message) {}
};

// Raised when a null handle is used for a call.
class VekNullHandleError : public VekError {
public:
    explicit VekNullHandleError(const char* interfaceName)
        : VekError(std::string("null handle used: ") + (interfaceName ? interfaceName : "?")) {}
};

// Base of the feature modeler's update errors; the diagnostic is the text shown to the user.
class VekUpdateErrorBase : public VekError {
public:
    explicit VekUpdateErrorBase(const std::string& diagnostic) : VekError(diagnostic), diagnostic_(diagnostic) {}
    const std::string& GetDiagnostic() const { return diagnostic_; }
    void SetDiagnostic(std::string d) { diagnostic_ = std::move(d); }

private:
    std::string diagnostic_;
};
