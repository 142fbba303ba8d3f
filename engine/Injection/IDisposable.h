#pragma once

namespace Engine {

/// Dispose() runs once when the container that made the instance (a single instance or an
/// entry point) is disposed, which a scope does when it is destroyed. Newest instance first.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
