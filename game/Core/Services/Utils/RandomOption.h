#pragma once
#include <vector>

#include "engine/Math/Vector3.h"

namespace Core::Services::Utils::RandomOption {

/// One integer draw of 0 or 1: 1 gives +1, 0 gives -1.
int RandomPlusMinusOne();
/// Index chosen by percentages that must sum to 100 (within 0.001); logs and gives 0 otherwise.
/// Draws from the utility's own generator, not the shared one.
int GetRandomItem(const std::vector<float>& probabilities);
/// A point at `radius` around `center` on the ground plane; with checkNavMesh, the nearest
/// walkable point within 2 units, or the zero vector when there is none.
Engine::Vector3 GetRandomPointOnRadius(Engine::Vector3 center, float radius, bool checkNavMesh);
/// `probability` in percent; 99 or more is true without a draw.
bool RandomTrueOrFalse(float probability);
/// `activationChance` as a fraction; 1 or more is true without a draw.
bool ShouldActivate(float activationChance);

} // namespace Core::Services::Utils::RandomOption
