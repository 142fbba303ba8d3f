#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A file operation failed. The message names the operation, the path and the system's reason.
class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
