#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// Saved text is not a JSON object (bad syntax, truncated, or another kind of value at the top).
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
