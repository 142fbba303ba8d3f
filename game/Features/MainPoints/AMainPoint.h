#pragma once
#include <string>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Assets/FieldList.h"

namespace Features::MainPoints {

/// The object the player defends. It always counts as alive, also after its fall, so bots may
/// keep choosing it as a target; no effect ever runs on it.
class AMainPoint : public Bots::Shared::ABattleObject {
public:
    Engine::Vector3 Position() const override;
    bool IsAlive() const override { return true; }
    bool HasEffect(const std::string&) const override { return false; }

    static void Describe(Engine::FieldList<AMainPoint>& fields) { fields.Inherit<Bots::Shared::ABattleObject>(); }

protected:
    AMainPoint() = default;
};

} // namespace Features::MainPoints
