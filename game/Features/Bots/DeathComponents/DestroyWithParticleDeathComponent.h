#pragma once
// The bot's end: a death particle where the death component stands (no rotation, no parent,
// at the particle draw order, started at once), then the bot's scene object is destroyed at the
// end of the frame with all its parts. A template without a particle is content to fix: the
// warning names it, and the bot is still removed rather than left standing dead.
#include "Features/Bots/DeathComponents/ADeathComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Rendering/ParticleSystem.h"

namespace Features::Bots::DeathComponents {

class DestroyWithParticleDeathComponent final : public ADeathComponent {
public:
    void ReportDeath() override;

    /// For bots built in code; content sets the particle through the template.
    void SetDeathParticlePrefab(Engine::PrefabRef<Engine::ParticleSystem> prefab) { _deathParticlePrefab = prefab; }

    static void Describe(Engine::FieldList<DestroyWithParticleDeathComponent>& fields) {
        fields.Field("_deathParticlePrefab", &DestroyWithParticleDeathComponent::_deathParticlePrefab);
    }

private:
    Engine::PrefabRef<Engine::ParticleSystem> _deathParticlePrefab;
};

} // namespace Features::Bots::DeathComponents
