#pragma once

namespace Engine {

/// An entry-point role: PostStart() runs once, in the first frame after the scope was built,
/// right after every Behaviour Start of that frame and before its Updates.
class IPostStartable {
public:
    virtual ~IPostStartable() = default;
    virtual void PostStart() = 0;
};

} // namespace Engine
