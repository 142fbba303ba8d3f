/*
 * Steps particle systems frame by frame to check particle lifetimes, stopping, seeding and
 * deactivation. MakeBurst builds a short system that a test adjusts before its first step. Frames
 * last 1/60 s, so counts follow from the number of steps. Where a stop action may destroy the
 * object, a Ref to it tells whether it is still alive, because the raw system pointer must not be
 * used after that.
 */
#include "Support/EngineTest.h"
#include "engine/Math/Random.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTests::EngineTest {
  protected:
    // A one-second, non-looping system that emits a single burst of ten half-second particles.
    ParticleSystem* MakeBurst(const char* name = "Burst") {
        auto* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
        // This must be a reference: changes to a copy would not reach the system.
        ParticleMainModule& main = system->main();
        main.duration = 1.0f;
        main.looping = false;
        main.startLifetime = 0.5f;
        main.startSpeed = MinMax::Range(1.0f, 3.0f);
        // With no continuous rate, the burst at time 0 is the only source, so the count is exactly
        // ten.
        system->emission().rateOverTime = 0.0f;
        system->emission().bursts = {ParticleBurst{0.0f, 10.0f}};
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstParticlesLiveTheirLifetimeThenStopActionDestroysTheObject) {
    ParticleSystem* system = MakeBurst();
    system->main().stopAction = ParticleSystemStopAction::Destroy;
    Ref<GameObject> object = &system->gameObject();

    driver.Step();
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_TRUE(system->isPlaying());
    driver.Step(28); // ages 28/60 s: all alive
    EXPECT_EQ(system->particleCount(), 10);
    // Four more steps bring the age to 32/60 s, about 0.533 s.
    driver.Step(4); // past 0.5 s: all gone, but the cycle runs until 1 s
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(object.IsAlive());
    EXPECT_TRUE(system->isPlaying());

    // 33 frames have run and the one-second cycle needs about 27 more, so a limit of 60 leaves
    // room and still ends the loop if the object never dies.
    ASSERT_TRUE(driver.RunUntil([&] { return !object.IsAlive(); }, 60));
    // The tolerance absorbs rounding from adding up sixty float steps.
    EXPECT_GE(Time::time(), 1.0f - 1e-4f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnceAndTheStopActionWaitsForTheLastParticle) {
    ParticleSystem* system = MakeBurst();
    // A looping system would not end by itself, so the object's later destruction has to follow
    // from Stop. Ten frames at 30 particles per second add about five to the burst, hence a count
    // above 10.
    system->main().looping = true;
    system->emission().rateOverTime = 30.0f;
    system->main().stopAction = ParticleSystemStopAction::Destroy;
    Ref<GameObject> object = &system->gameObject();
    driver.Step(10);
    const int count = system->particleCount();
    ASSERT_GT(count, 10);

    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    driver.Step();
    EXPECT_LE(system->particleCount(), count); // only dying now, none new
    EXPECT_TRUE(object.IsAlive());
    // 40 frames are about 0.67 s, longer than the 0.5 s a particle can still live.
    ASSERT_TRUE(driver.RunUntil([&] { return !object.IsAlive(); }, 40));
}

TEST_F(ParticleSystemTest, ParticlesAreReproducibleAndLeaveTheSharedRandomAlone) {
    ParticleSystem* first = MakeBurst("First");
    ParticleSystem* second = MakeBurst("Second");
    for (ParticleSystem* system : {first, second}) {
        system->SetUseAutoRandomSeed(false);
        system->SetRandomSeed(42);
        // The seed is set first, then the system is cleared and restarted, so both begin empty
        // from seed 42.
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
    }
    const RandomState before = Random::state();
    driver.Step(3);

    EXPECT_EQ(Random::state(), before);
    ASSERT_EQ(first->particleCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(first->particles()[i].velocity, second->particles()[i].velocity);
    }
    // Particles within one system must differ, or the matches above would prove nothing about the
    // seed.
    EXPECT_NE(first->particles()[0].velocity, first->particles()[1].velocity);
}

TEST_F(ParticleSystemTest, DeactivatingTheObjectClearsWithoutRunningTheStopAction) {
    ParticleSystem* system = MakeBurst();
    system->main().stopAction = ParticleSystemStopAction::Destroy;
    Ref<GameObject> object = &system->gameObject();
    driver.Step();
    object->SetActive(false);
    // The particles are gone as soon as the object is deactivated, without another step.
    EXPECT_EQ(system->particleCount(), 0);
    // 90 frames are 1.5 s, past the one-second cycle after which the stop action would otherwise
    // have destroyed the object.
    driver.Step(90);
    EXPECT_TRUE(object.IsAlive());
}

} // namespace
