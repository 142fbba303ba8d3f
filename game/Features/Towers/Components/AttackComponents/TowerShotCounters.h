#pragma once
// Run-wide tallies of what the towers' attacks did, for summaries and diagnostics: volleys
// fired, projectiles launched, hits those projectiles landed on enemies, and how many of those
// hits came from a projectile whose damage rolled a critical hit. One per runtime (Runtime::System), zeroed when the
// runtime resets; a reader that wants one battle's numbers takes a Snapshot at its start and
// subtracts.
#include "engine/Runtime/EngineSystem.h"

#include <cstdint>

namespace Features::Towers::Components::AttackComponents {

class TowerShotCounters final : public Engine::IEngineSystem {
  public:
    struct Snapshot {
        std::int64_t volleys = 0;
        std::int64_t shots = 0;
        std::int64_t hits = 0;
        std::int64_t criticalHits = 0;

        Snapshot operator-(const Snapshot& earlier) const {
            return {volleys - earlier.volleys, shots - earlier.shots, hits - earlier.hits,
                    criticalHits - earlier.criticalHits};
        }
    };

    /// The counters of the running runtime.
    static TowerShotCounters& Current();

    const Snapshot& Counts() const { return _counts; }

    /// One timed or tapped volley of an attack component.
    void CountVolley() { ++_counts.volleys; }
    /// One projectile a tower launched (split bullets included).
    void CountShot() { ++_counts.shots; }
    /// One hit of a tower's projectile on an enemy; `critical` when the projectile's damage
    /// rolled a critical hit.
    void CountHit(bool critical) {
        ++_counts.hits;
        if (critical) {
            ++_counts.criticalHits;
        }
    }

    void Step(Engine::FramePhase) override {}
    void OnReset() override { _counts = {}; }

  private:
    Snapshot _counts;
};

} // namespace Features::Towers::Components::AttackComponents
