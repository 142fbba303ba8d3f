#pragma once
// The shell an artillery tower fires: it aims from where it was created and removes itself
// after LIFE_TIME seconds of game time, so a flight longer than that ends without exploding.
#include "Features/Bullets/Components/AArtilleryShell.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bullets::Components {

class ArtilleryShell final : public AArtilleryShell {
  public:
    /// Flies from the shell's current position to `targetPosition`.
    void Initialize(Engine::Vector3 targetPosition, float damage, Bots::Shared::Team ownerTeam, float speed,
                    float explosionRadius, AreaPrefab areaOnExplosionPrefab, BotPrefab spawnBotOnExplosionPrefab,
                    float areaEffectLifeTime, Engine::Transform* bulletsContainer, int arcsDuringFlightCount);

    static void Describe(Engine::FieldList<ArtilleryShell>& fields) { fields.Inherit<AArtilleryShell>(); }
};

} // namespace Features::Bullets::Components
