/*
 * Pins the random generator: its exact sequence, its ranges, how many draws each call uses, and
 * the shared static stream built on it. The tests lean on one property: the state fully determines
 * what follows, so two generators with equal states must produce equal results. Copying a state
 * therefore replays a sequence, and comparing states shows how far a generator has advanced. The
 * statistical test uses a fixed seed, which makes its outcome repeatable.
 */
#include "MathTestHelpers.h"
#include "engine/Math/Random.h"
#include "engine/Math/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>

using Engine::Quaternion;
using Engine::Random;
using Engine::RandomGenerator;
using Engine::RandomState;
using Engine::Vector2;
using Engine::Vector3;

TEST(RandomGenerator, SeedOneGivesThePinnedSequence) {
    // Saved games and replays depend on these exact numbers: a change here is a breaking change.
    RandomGenerator raw(1);
    const std::uint32_t expectedDraws[] = {1695105466u, 1423115009u, 634581793u, 1068227753u, 716759206u, 4186505319u};
    for (const std::uint32_t expected : expectedDraws) {
        EXPECT_EQ(raw.NextUInt(), expected);
    }
    // Starts again from the same seed, because the first generator has already moved on.
    RandomGenerator values(1);
    // Each value is roughly the matching draw above divided by 2^32: 1695105466 gives 0.39467.
    // Exact comparison pins this conversion along with the draws.
    const float expectedValues[] = {0.394672453f, 0.331344754f, 0.147750035f, 0.248716146f, 0.166883484f, 0.974746823f};
    for (const float expected : expectedValues) {
        EXPECT_EQ(values.value(), expected);
    }
}

TEST(RandomGenerator, SeedingAndStepMatchTheirReferenceAlgorithms) {
    // splitmix64 started at 0 outputs 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4.
    const RandomState seeded = RandomGenerator(0).state();
    // Each 64-bit output fills two words, low half first: 0xE220A8397B1DCDAF becomes 0x7B1DCDAF,
    // then 0xE220A839.
    EXPECT_EQ(seeded.words, (std::array<std::uint32_t, 4>{0x7B1DCDAFu, 0xE220A839u, 0xA1B965F4u, 0x6E789E6Au}));
    // xoshiro128** from the state {1, 2, 3, 4}, worked by hand from the published algorithm.
    RandomGenerator g;
    g.SetState(RandomState{{1, 2, 3, 4}});
    // The output comes from the second word: 2 * 5 = 10, rotated left by 7 is 1280, times 9 is
    // 11520. The update then turns that word into 0, hence the next output, and after that into
    // 1029, which gives 5927040.
    EXPECT_EQ(g.NextUInt(), 11520u);
    EXPECT_EQ(g.NextUInt(), 0u);
    EXPECT_EQ(g.NextUInt(), 5927040u);
}

TEST(RandomGenerator, SameSeedSameSequenceAndStateReplays) {
    RandomGenerator a(1234);
    RandomGenerator b(1234);
    RandomGenerator other(1235);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const float va = a.value();
        EXPECT_EQ(va, b.value());
        // Neighbouring seeds may agree on a value by chance, so the test asks for more than 90
        // differences in 100, not for 100.
        differences += va != other.value() ? 1 : 0;
    }
    EXPECT_GT(differences, 90);

    // The snapshot has to be taken before the two draws, and the replay must make the same calls
    // in the same order.
    const RandomState saved = a.state();
    const float first = a.Range(0.0f, 10.0f);
    const std::int32_t second = a.Range(0, 1000);
    a.SetState(saved);
    EXPECT_EQ(a.Range(0.0f, 10.0f), first);
    EXPECT_EQ(a.Range(0, 1000), second);

    b.InitState(-7);
    // This generator has already drawn 100 values; reseeding must leave no trace of them.
    EXPECT_EQ(b.state(), RandomGenerator(-7).state());
    b.SetState(RandomState{}); // the generator's one dead state is refused
    // The refused state is replaced by that of seed 0; the previous state is not kept.
    EXPECT_EQ(b.state(), RandomGenerator(0).state());
}

TEST(RandomGenerator, IntRangeExcludesTheTopAndCoversTheRest) {
    RandomGenerator g(42);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = g.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The values are -3 to 3. With 2000 draws, missing one of the seven is practically impossible.
    EXPECT_EQ(seen.size(), 7u);

    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in a signed 32-bit integer, so
        // the subtraction must not be done in that type.
        EXPECT_LT(g.Range(kMin, kMax), kMax);
        EXPECT_EQ(g.Range(0, 1), 0);
    }
    EXPECT_EQ(g.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(g.Range(9, -9), 9);
}

TEST(RandomGenerator, FloatRangeStaysBetweenTheEndsEitherWayRound) {
    // Unlike the integer version, a reversed float range is valid and both ends may be returned.
    // Equal ends leave a single possible value.
    const struct {
        float a, b;
    } cases[] = {{0.0f, 1.0f}, {-5.0f, 5.0f}, {10.0f, 2.0f}, {0.1f, 0.3f}, {1e-8f, 1.0f}, {3.0f, 3.0f}, {-1e6f, 1e6f}};
    RandomGenerator g(7);
    for (const auto& c : cases) {
        const float lo = std::min(c.a, c.b);
        const float hi = std::max(c.a, c.b);
        for (int i = 0; i < 500; ++i) {
            const float v = g.Range(c.a, c.b);
            ASSERT_GE(v, lo) << c.a << ", " << c.b;
            ASSERT_LE(v, hi) << c.a << ", " << c.b;
        }
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = g.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomGenerator, EachCallTakesItsDocumentedNumberOfDraws) {
    // Fixed draw counts keep later results in step whatever the arguments were, so even an empty
    // integer range uses one draw. Rejection sampling would break this, since its number of draws
    // varies.
    const struct {
        std::string name;
        std::function<void(RandomGenerator&)> call;
        int draws;
    } cases[] = {
        {"value", [](RandomGenerator& g) { g.value(); }, 1},
        {"Range int", [](RandomGenerator& g) { g.Range(0, 10); }, 1},
        {"Range int empty", [](RandomGenerator& g) { g.Range(10, 0); }, 1},
        {"Range float", [](RandomGenerator& g) { g.Range(0.0f, 10.0f); }, 1},
        {"insideUnitCircle", [](RandomGenerator& g) { g.insideUnitCircle(); }, 2},
        {"onUnitSphere", [](RandomGenerator& g) { g.onUnitSphere(); }, 2},
        {"insideUnitSphere", [](RandomGenerator& g) { g.insideUnitSphere(); }, 3},
        {"rotation", [](RandomGenerator& g) { g.rotation(); }, 3},
    };
    for (const auto& c : cases) {
        RandomGenerator called(99);
        RandomGenerator counted(99);
        c.call(called);
        for (int i = 0; i < c.draws; ++i) {
            counted.NextUInt();
        }
        // Equal states after the same seed mean that the call advanced the generator by exactly
        // the listed number of raw draws.
        EXPECT_EQ(called.state(), counted.state()) << c.name;
    }
}

TEST(RandomGenerator, GeometricDrawsAreUniformOverTheirShapes) {
    RandomGenerator g(2024);
    // For a share of 0.25 the standard deviation over 4000 samples is about 0.007, so the
    // tolerance of 0.03 leaves more than four of them.
    constexpr int kSamples = 4000;
    int circleInner = 0;
    int ballInner = 0;
    int sphereCap = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Vector2 c = g.insideUnitCircle();
        ASSERT_LE(c.magnitude(), 1.0f + 1e-6f);
        // Area grows with the square of the radius, 0.5 * 0.5 = 0.25. Drawing the radius uniformly
        // would put half the points in here.
        circleInner += c.magnitude() < 0.5f ? 1 : 0; // a quarter of the disc's area

        const Vector3 b = g.insideUnitSphere();
        ASSERT_LE(b.magnitude(), 1.0f + 1e-6f);
        ballInner += b.magnitude() < 0.5f ? 1 : 0; // an eighth of the ball's volume

        const Vector3 s = g.onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
        // Area on a sphere is proportional to height, and y from 0.5 to 1 is a quarter of the span
        // of 2.
        sphereCap += s.y > 0.5f ? 1 : 0; // a quarter of the sphere's area

        const Quaternion q = g.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(circleInner / static_cast<float>(kSamples), 0.25f, 0.03f);
    EXPECT_NEAR(ballInner / static_cast<float>(kSamples), 0.125f, 0.03f);
    EXPECT_NEAR(sphereCap / static_cast<float>(kSamples), 0.25f, 0.03f);
}

TEST(Random, SharedStreamIsOneSeedableGenerator) {
    // Seeding first makes the test independent of earlier use of the shared stream. The mirror
    // must then repeat each call in the same order to stay level with it.
    Random::InitState(77);
    RandomGenerator mirror(77);
    EXPECT_EQ(Random::value(), mirror.value());
    EXPECT_EQ(Random::Range(0, 100), mirror.Range(0, 100));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), mirror.Range(-1.0f, 1.0f));
    // Zero tolerance: the shared stream must give the very same point, not just a nearby one.
    EXPECT_TRUE(MathTest::Near(Random::onUnitSphere(), mirror.onUnitSphere(), 0.0f));

    // A private generator does not disturb the shared sequence.
    const RandomState before = Random::state();
    RandomGenerator own(5);
    own.value();
    EXPECT_EQ(Random::state(), before);
    // Comparing addresses shows that repeated calls return the same object and not a copy.
    EXPECT_EQ(&Random::generator(), &Random::generator());

    Random::SetState(mirror.state());
    EXPECT_EQ(Random::value(), mirror.value());
}
