#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A resolution or a scope build failed: a type with no registration, a dependency cycle, a
/// component missing from the scope's scene. The message names the types involved.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
