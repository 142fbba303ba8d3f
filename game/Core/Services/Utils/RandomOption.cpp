/*
 * Random choices for game code: a sign, a weighted index, a point on a circle and two kinds of
 * chance test. GetRandomItem draws from a private generator, while the other functions draw from
 * the shared Engine::Random. Moving a function from one source to the other changes the sequence
 * the shared source's other users see.
 */
#include "Core/Services/Utils/RandomOption.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Random.h"
#include "engine/Math/RandomGenerator.h"
#include "engine/Physics/NavMesh.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Clock.h"

namespace Core::Services::Utils::RandomOption {

namespace {

// The one generator of the game that is not the shared source: seeded from the clock at first
// use, so it never disturbs the reproducible draws of the battle.
Engine::RandomGenerator& OwnGenerator() {
    // The mask keeps the low 31 bits of the clock, so the seed is never negative.
    static Engine::RandomGenerator generator(static_cast<std::int32_t>(Engine::Clock::UtcNowTicks() & 0x7fffffff));
    return generator;
}

double NextUnitBelowOne() {
    constexpr std::int32_t steps = 1 << 24;
    return static_cast<double>(OwnGenerator().Range(0, steps)) / steps;
}

} // namespace

int RandomPlusMinusOne() { return Engine::Random::Range(0, 2) == 1 ? 1 : -1; }

int GetRandomItem(const std::vector<float>& probabilities) {
    double sum = 0.0;
    for (float p : probabilities) {
        sum += p;
    }
    // The tolerance absorbs float rounding in the weights. Any other sum, including the 0 of an
    // empty list, is logged and yields index 0.
    if (std::abs(sum - 100.0) > 0.001) {
        Engine::Log::Info("The sum of the probabilities is not equal to 100.");
        return 0;
    }
    const double threshold = NextUnitBelowOne() * 100.0;
    double cumulative = 0.0;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        cumulative += probabilities[i];
        // Weights 20, 30, 50 with a threshold of 35 give running sums of 20, then 50, so index 1
        // is chosen. The strict comparison means a weight of 0 is never picked.
        if (cumulative > threshold) {
            return static_cast<int>(i);
        }
    }
    throw Engine::InvalidOperationError("Something went wrong with the random selection.");
}

Engine::Vector3 GetRandomPointOnRadius(Engine::Vector3 center, float radius, bool checkNavMesh) {
    const float angle = Engine::Random::Range(0.0f, 6.2831855f);
    // The angle is in radians and the circle lies flat: y stays that of the center.
    const Engine::Vector3 point = center + Engine::Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
    if (!checkNavMesh) {
        return point;
    }
    Engine::NavMeshHit hit;
    // A failed sample gives the zero vector, neither the center nor the unsampled point.
    return Engine::NavMesh::SamplePosition(point, hit, 2.0f, Engine::NavMesh::AllAreas) ? hit.position : Engine::Vector3::zero();
}

bool RandomTrueOrFalse(float probability) {
    // From 99 up the answer is certain and takes no draw from the shared source.
    if (probability >= 99.0f) {
        return true;
    }
    return Engine::Random::Range(0.0f, 100.0f) <= std::clamp(probability, 0.0f, 100.0f);
}

// Takes a fraction, unlike RandomTrueOrFalse, which takes a percentage: 0.25 here matches 25
// there.
bool ShouldActivate(float activationChance) {
    if (activationChance >= 1.0f) {
        return true;
    }
    return Engine::Random::Range(0.0f, 1.0f) <= std::clamp(activationChance, 0.0f, 1.0f);
}

} // namespace Core::Services::Utils::RandomOption
