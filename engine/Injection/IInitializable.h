#pragma once

namespace Engine {

/// An entry-point role: Initialize() runs once, while the scope is built, after the scope's
/// objects were injected.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Engine
