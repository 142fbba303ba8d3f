/*
 * Checks where points land on a circle in the XZ plane, both for a given index and for random
 * placement. The random test seeds the shared generator and compares later draws, so the number of
 * draws taken is part of what it fixes.
 */
#include <gtest/gtest.h>

#include "Core/Utilities/CircularPlacement.h"
#include "engine/Math/Random.h"

using namespace Core::Utilities;

namespace {

// Sine and cosine leave tiny remainders where the exact result is 0, so the components are
// compared with a tolerance.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(CircularPlacement, OffsetsStartOnXAndTurnTowardsZ) {
    ExpectNear(CircularPlacement::GetCircularOffset(0, 5, 3.0f), {3.0f, 0.0f, 0.0f});
    ExpectNear(CircularPlacement::GetCircularOffset(1, 4, 2.0f), {0.0f, 0.0f, 2.0f});
    // Index 2 of 4 is half a turn, an offset of -2 on X; added to the centre (1, 1, 1) it gives
    // (-1, 1, 1).
    ExpectNear(CircularPlacement::GetCircularPosition({1, 1, 1}, 2, 4, 2.0f), {-1.0f, 1.0f, 1.0f});
}

TEST(CircularPlacement, RandomPositionsWithoutDeviationAreEvenlySpacedAndDrawInOrder) {
    Engine::Random::InitState(5);
    const auto points = CircularPlacement::GetRandomCircularPositions({0, 0, 0}, 4, 2.0f, 2.0f, 0.0f);
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].magnitude(), 2.0f, 1e-5f);
        // Four points on a radius of 2 stand 90 degrees apart, so neighbours are 2 * sqrt(2),
        // about 2.83, from each other. The modulo also compares the last point with the first.
        EXPECT_NEAR(Engine::Vector3::Distance(points[i], points[(i + 1) % 4]), 2.0f * std::sqrt(2.0f), 1e-4f);
    }
    // One start draw plus one radius draw per point: the next draw is the sixth of the seed.
    Engine::Random::InitState(5);
    for (int i = 0; i < 5; ++i) {
        Engine::Random::value();
    }
    const float sixth = Engine::Random::value();
    Engine::Random::InitState(5);
    // A deviation of zero takes no draw for the angle; one more draw per point would make the next
    // value the tenth and not the sixth.
    CircularPlacement::GetRandomCircularPositions({0, 0, 0}, 4, 1.0f, 3.0f, 0.0f);
    EXPECT_EQ(Engine::Random::value(), sixth);
    EXPECT_TRUE(CircularPlacement::GetRandomCircularPositions({0, 0, 0}, 0, 1.0f, 1.0f, 0.0f).empty());
}

} // namespace
