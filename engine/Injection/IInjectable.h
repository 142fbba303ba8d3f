#pragma once

namespace Engine {

class IObjectResolver;

/// Something the container can inject. Components get it through Injectable<Self, Base>.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    /// Runs the injection method of every class in the chain, base class first.
    virtual void InjectDependencies(IObjectResolver& resolver) = 0;
};

} // namespace Engine
