/*
 * Launches a tower's shell from where it stands towards a target point, leaving the flight and
 * explosion to the base class, and limits how long it may exist.
 */
#include "Features/Bullets/Components/ArtilleryShell.h"

#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bullets::Components {

void ArtilleryShell::Initialize(Engine::Vector3 targetPosition, float damage, Bots::Shared::Team ownerTeam, float speed,
                                float explosionRadius, AreaPrefab areaOnExplosionPrefab,
                                BotPrefab spawnBotOnExplosionPrefab, float areaEffectLifeTime,
                                Engine::Transform* bulletsContainer, int arcsDuringFlightCount) {
    const Engine::Vector3 start = transform().position();
    // InitializeArtilleryShell makes the direction unit length (or zero).
    InitializeArtilleryShell(damage, ownerTeam, targetPosition - start, bulletsContainer, start, targetPosition, speed,
                             areaOnExplosionPrefab, spawnBotOnExplosionPrefab, areaEffectLifeTime, explosionRadius,
                             arcsDuringFlightCount);
    // Also removes a shell that never arrives, such as one with speed 0. A flight of 20 units at
    // speed 2 needs 10 seconds, so the 8 seconds of LIFE_TIME end it first.
    Engine::Object::Destroy(&gameObject(), LIFE_TIME);
}

} // namespace Features::Bullets::Components
