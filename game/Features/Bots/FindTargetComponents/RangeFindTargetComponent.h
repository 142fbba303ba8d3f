#pragma once
// Fills the attack list every frame from an overlap-sphere query around the finder, then runs
// the common selection. A current target that has left the sphere is dropped with it. Each
// battle object is listed once, however many of its colliders the sphere touches, so one bot
// cannot take several places among the nearest. It never fills the anger list, so its bots
// never chase.
//
// The frame's step runs late, after every bot has moved: a query re-reads the colliders of the
// whole world whenever a transform changed since the previous query, so queries interleaved
// with moves would cost each finder a pass over every collider. The bot's states see the result
// on their next step, as they would see any part's state.
#include <array>

#include "Features/Bots/FindTargetComponents/AFindTargetComponent.h"
#include "engine/Assets/FieldList.h"

namespace Engine {
class Collider;
}

namespace Features::Bots::FindTargetComponents {

class RangeFindTargetComponent final : public AFindTargetComponent {
public:
    /// Colliders one query can see; those beyond are not seen.
    static constexpr std::size_t kOverlapBufferSize = 50;

    /// Nothing: the step runs in LateUpdate (see above).
    void Update() override {}
    /// Refreshes the attack list, then the common selection.
    void LateUpdate() override;

    float CheckRadius() const { return _checkRadius < 0.0f ? 0.0f : _checkRadius; }
    /// For finders built in code; content sets the radius through the template.
    void SetCheckRadius(float radius) { _checkRadius = radius; }

    static void Describe(Engine::FieldList<RangeFindTargetComponent>& fields) {
        fields.Inherit<AFindTargetComponent>().Field("_checkRadius", &RangeFindTargetComponent::_checkRadius);
    }

private:
    void RefreshAttackList();

    float _checkRadius = 8.0f;
    std::array<Engine::Collider*, kOverlapBufferSize> _overlapBuffer{}; // reused, so queries allocate nothing
};

} // namespace Features::Bots::FindTargetComponents
