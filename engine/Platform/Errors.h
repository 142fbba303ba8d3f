#pragma once
// The error types the engine and the game throw. All derive from std::exception so that the
// frame loop's catch-and-log handles them like any other failure.
#include <stdexcept>
#include <string>

namespace Engine {

/// A required argument was missing; the message is the parameter's name.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& parameterName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + parameterName + "')"), _parameterName(parameterName) {}
    const std::string& ParamName() const { return _parameterName; }

private:
    std::string _parameterName;
};

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A destroyed or unset engine object was dereferenced.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An awaited operation was cancelled.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
    using std::runtime_error::runtime_error;
};

/// Bad authored content: the message names the file, the object path and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "TypeName: message" for a caught exception, as the catch-and-log sites print it.
std::string DescribeException(const std::exception& error);
/// The same for whatever an exception_ptr holds (also non-std exceptions).
std::string DescribeException(std::exception_ptr error);

} // namespace Engine
