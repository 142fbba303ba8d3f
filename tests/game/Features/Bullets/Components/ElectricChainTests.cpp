/*
 * Tests the electric chain: the zigzag points it lays between two ends, the widths and names of
 * its lines, how it ends when its links die, what its destruction takes along, and its sparks. The
 * fixture copies a chain from a template into a container, replaces its settings if a test passes
 * some, and then initializes it. Tests about time start the chain and let the driver advance the
 * game, while the others call one method and check the result at once.
 */
#include "Features/Towers/Components/AttackComponents/ModeAttackRig.h"
#include "Support/GameTest.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace ModeTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;

class ElectricChainTest : public GameTests::GameTest {
  protected:
    Engine::GameObject* container = Engine::GameObject::Create("Bullets");
    Engine::GameObject* source = Engine::GameObject::Create("Source");

    ElectricChain* Make(const std::string& fields, const ElectricChain::Targets& targets,
                        const ElectricChain::Settings* settings = nullptr) {
        auto* chain = Engine::Instantiate(ChainPrefab(fields), Vector3::zero(), Engine::Quaternion::identity(),
                                          &container->transform());
        // Settings must go in before Initialize, so that the chain is initialized with the values
        // the test asked for.
        if (settings) {
            chain->Configure(*settings);
        }
        chain->Initialize(1.0f, 0.2f, targets, 0.05f, &source->transform(), &container->transform());
        return chain;
    }
};

TEST_F(ElectricChainTest, ArcRunsFromStartToEndWithSidewaysStepsWithinTheAmplitude) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vector3 start, end;
        float minDistance, maxDistance;
        std::size_t minPoints, maxPoints;
    };
    // Steps of exactly 1 make the count predictable: 10 units take 10 steps and so 11 points, and
    // 4 units give 5. Zero, negative and infinite steps cannot divide a segment, so just its two
    // ends remain.
    const std::vector<Case> cases = {
        {"equal ends give the start alone", {1, 0, 1}, {1, 0, 1}, 0.5f, 2.0f, 1, 1},
        {"steps of 1 over 10", {0, 0, 0}, {10, 0, 0}, 1.0f, 1.0f, 11, 11},
        {"a vertical segment still has a side", {0, 0, 0}, {0, 4, 0}, 1.0f, 1.0f, 5, 5},
        {"steps of 0 draw the straight segment", {0, 0, 0}, {10, 0, 0}, 0.0f, 0.0f, 2, 2},
        {"negative steps draw the straight segment", {0, 0, 0}, {10, 0, 0}, -1.0f, -2.0f, 2, 2},
        {"infinite steps draw the straight segment", {0, 0, 0}, {10, 0, 0}, inf, inf, 2, 2},
        {"tiny steps stop at the point bound",
         {0, 0, 0},
         {1000, 0, 0},
         1e-6f,
         1e-6f,
         static_cast<std::size_t>(ElectricChain::MAX_ARC_POINTS),
         static_cast<std::size_t>(ElectricChain::MAX_ARC_POINTS)},
    };
    ElectricChain* chain = Make("", {});
    for (const Case& arc : cases) {
        SCOPED_TRACE(arc.what);
        const auto points = chain->GenerateElectricArc(arc.start, arc.end, 0.5f, arc.minDistance, arc.maxDistance);
        ASSERT_GE(points.size(), arc.minPoints);
        ASSERT_LE(points.size(), arc.maxPoints);
        EXPECT_EQ(points.front(), arc.start);
        EXPECT_EQ(points.back(), points.size() == 1 ? arc.start : arc.end);
        const Vector3 axis = (arc.end - arc.start).normalized();
        for (const Vector3& point : points) {
            const Vector3 offset = point - arc.start;
            // Removing the part of the offset that lies along the axis leaves the distance from
            // the straight line. On a segment along X, the point (3, 0.4, 0) leaves (0, 0.4, 0),
            // which is within the amplitude of 0.5. The extra 1e-4 allows for rounding.
            const Vector3 sideways = offset - axis * Vector3::Dot(offset, axis);
            EXPECT_LE(sideways.magnitude(), 0.5f + 1e-4f);
        }
    }
}

TEST_F(ElectricChainTest, WidthBoundsOutOfOrderGiveEveryLineTheMinimum) {
    HealthTarget* a = MakeTarget("A", {0, 0, 5});
    ElectricChain* chain = Make(R"("_minElectricWidth": 0.3, "_maxElectricWidth": 0.2)", {a});
    chain->StartElectricChain(1.0f, {}, {});
    // The single target gives one connection, drawn here with three lines. Both numbers in a
    // line's name count from 0, so the third line ends in 2.
    ASSERT_EQ(chain->LightningLines().size(), 3u);
    for (const auto& line : chain->LightningLines()) {
        EXPECT_FLOAT_EQ(line->startWidth(), 0.3f);
        EXPECT_FLOAT_EQ(line->endWidth(), 0.3f);
        EXPECT_EQ(line->gameObject().transform().parent(), &chain->transform());
    }
    EXPECT_EQ(chain->LightningLines()[2]->gameObject().name(), "ElectricLine_0_2");
}

TEST_F(ElectricChainTest, ChainWhoseLinksAllDieStopsAtTheNextStepAndFadesOut) {
    HealthTarget* a = MakeTarget("A", {0, 0, 5});
    HealthTarget* b = MakeTarget("B", {3, 0, 5});
    // The reference turns false once the chain is destroyed, which lets the test ask about a chain
    // that may be gone.
    const Engine::Ref<ElectricChain> chain = Make("", {a, b});
    chain->StartElectricChain(2.0f, {}, {});
    driver.RunForSeconds(0.5);
    // The chain was started for 2 s and only 0.5 s have passed, so the fade seen below comes from
    // the deaths and not from the duration running out.
    a->health = b->health = 0.0f;
    driver.RunForSeconds(0.15);
    ASSERT_TRUE(chain);
    EXPECT_TRUE(chain->IsFading());
    driver.RunForSeconds(0.6);
    EXPECT_FALSE(chain) << "0.5 s of fading, then gone";
}

TEST_F(ElectricChainTest, DestroyedChainStopsStrikingAndTakesItsLinesWithIt) {
    HealthTarget* a = MakeTarget("A", {0, 0, 5});
    ElectricChain* chain = Make("", {a});
    chain->StartElectricChain(2.0f, {}, {});
    // Take the line before the chain is destroyed, because afterwards the chain can no longer be
    // asked for it.
    const Engine::Ref<Engine::LineRenderer> line = chain->LightningLines()[0];
    Engine::Object::Destroy(&chain->gameObject());
    driver.RunForSeconds(0.5);
    EXPECT_EQ(a->hits, 0);
    EXPECT_FALSE(line);
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
}

TEST_F(ElectricChainTest, SparkStepsBelowOneStillMoveOn) {
    ElectricChain::Settings settings;
    settings.electricChainParticlesPrefab = ParticlePrefab("Spark");
    // Both bounds lie below 1. A walk over the points that advanced by such a step would stay in
    // place or go backwards, so the chain has to move on by at least one point.
    settings.electricChainParticlesFrequencyFrom = 0;
    settings.electricChainParticlesFrequencyTo = -3;
    settings.minZigzagDistance = 1.0f;
    settings.maxZigzagDistance = 1.0f;
    settings.linesPerConnection = 1;
    HealthTarget* a = MakeTarget("A", {0, 0, 5});
    ElectricChain* chain = Make("", {a}, &settings);
    chain->UpdateLightningVisuals();
    // The 5 units to the target in zigzag steps of 1 give 6 points, and with one line per
    // connection no point is counted twice.
    EXPECT_EQ(CountNamed("Spark"), 6u) << "one spark on each of the 6 points";
}

} // namespace
} // namespace ModeTests
