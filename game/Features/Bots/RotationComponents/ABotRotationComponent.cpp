/*
 * Gives the rotation updates empty bodies, so a variant overrides just those it needs and callers
 * need not know which.
 */
#include "Features/Bots/RotationComponents/ABotRotationComponent.h"

namespace Features::Bots::RotationComponents {

void ABotRotationComponent::UpdateRotationToDirection(Engine::Vector3) {}
void ABotRotationComponent::UpdateRotationToPosition(Engine::Vector3) {}
void ABotRotationComponent::UpdateRotationToTarget(const Engine::Transform*) {}
void ABotRotationComponent::UpdateRotationToDirection(bool) {}

} // namespace Features::Bots::RotationComponents
