#pragma once

namespace Features::Bots::Shared {

/// Anything that takes damage in battle.
class IDamageble {
public:
    virtual ~IDamageble() = default;
    /// Any sign is accepted; what a negative amount does is the receiver's rule.
    virtual void TakeDamage(float damage) = 0;
};

} // namespace Features::Bots::Shared
