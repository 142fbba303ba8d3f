/*
 * Acts on a particle system at the start of each cycle, so a repeating feedback performs its
 * action again on every repeat.
 */
#include "engine/Animation/Feedbacks/ParticlesFeedback.h"

#include "engine/Objects/GameObject.h"

namespace Engine {

ParticleSystem* ParticlesFeedback::System() const {
    if (particles.IsSet()) {
        return particles.TryGet();
    }
    return OwnerObject() ? OwnerObject()->GetComponentInChildren<ParticleSystem>(true) : nullptr;
}

void ParticlesFeedback::OnBegin(const FeedbackContext& context) {
    ParticleSystem* system = System();
    if (!system) {
        return;
    }
    if (moveToPlayPosition) {
        // Moved before the action, so that Play and Emit work from the new position.
        system->transform().SetPosition(context.position);
    }
    switch (action) {
    case Action::Play: system->Play(); break;
    case Action::Stop: system->Stop(); break;
    case Action::Emit: system->Emit(emitCount); break;
    }
}

// Reached only when the player stops during a cycle, not when a cycle ends normally.
void ParticlesFeedback::OnStop() {
    if (!stopWithPlayer) {
        return;
    }
    if (ParticleSystem* system = System()) {
        system->Stop();
    }
}

} // namespace Engine
