#pragma once

namespace Engine {

/// An entry-point role: Start() runs once, in the first frame after the scope was built, in
/// the input phase (before any Behaviour Start of that frame).
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

} // namespace Engine
