#pragma once
// The authored settings of a particle system, grouped as plain records.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/MinMax.h"

#include <array>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

enum class ParticleSystemSimulationSpace { Local, World };
constexpr std::array<EnumName<ParticleSystemSimulationSpace>, 2> DescribeEnum(ParticleSystemSimulationSpace) {
    return {{{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}}};
}
/// What happens once the system has stopped and its last particle (and its children's) died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
constexpr std::array<EnumName<ParticleSystemStopAction>, 4> DescribeEnum(ParticleSystemStopAction) {
    return {{{"None", ParticleSystemStopAction::None},
             {"Disable", ParticleSystemStopAction::Disable},
             {"Destroy", ParticleSystemStopAction::Destroy},
             {"Callback", ParticleSystemStopAction::Callback}}};
}
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle };
constexpr std::array<EnumName<ParticleSystemShapeType>, 5> DescribeEnum(ParticleSystemShapeType) {
    return {{{"Sphere", ParticleSystemShapeType::Sphere},
             {"Hemisphere", ParticleSystemShapeType::Hemisphere},
             {"Cone", ParticleSystemShapeType::Cone},
             {"Box", ParticleSystemShapeType::Box},
             {"Circle", ParticleSystemShapeType::Circle}}};
}

struct ParticleMainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds between Play and the first emission.
    float startDelay = 0.0f;
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;
    /// Degrees about the view axis.
    MinMax startRotation = 0.0f;
    MinMaxColor startColor = Color::white();
    /// Scales the engine's gravity (0, -9.81, 0).
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    /// Runs on real time (keeps going while the game is paused).
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    static void Describe(FieldList<ParticleMainModule>& fields);
};

struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0.0f;
    MinMax count = 30.0f;
    /// Repetitions per cycle; 0 repeats for ever.
    int cycleCount = 1;
    /// Seconds between repetitions (at least 0.01).
    float repeatInterval = 0.01f;
    /// Chance in [0, 1] that a repetition emits.
    float probability = 1.0f;

    static void Describe(FieldList<ParticleBurst>& fields);
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second.
    MinMax rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    static void Describe(FieldList<ParticleEmissionModule>& fields);
};

/// Where particles start and which way they fly, in the system's local frame: the cone opens
/// along +Z from a disc in the XY plane, the circle lies in the XY plane.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    /// Fraction of the radius particles start in, from the surface inwards (1 = whole volume).
    float radiusThickness = 1.0f;
    /// Cone half-angle in degrees.
    float angle = 25.0f;
    /// Box edge lengths.
    Vector3 scale = Vector3::one();
    Vector3 position = Vector3::zero();
    /// Euler degrees.
    Vector3 rotation = Vector3::zero();

    static void Describe(FieldList<ParticleShapeModule>& fields);
};

/// Multiplies each particle's start colour by a blend from startColor to endColor over its life.
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Color startColor = Color::white();
    Color endColor = Color::white();

    static void Describe(FieldList<ParticleColorOverLifetimeModule>& fields);
};

/// Multiplies each particle's start size by the curve at its normalised age.
struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    static void Describe(FieldList<ParticleSizeOverLifetimeModule>& fields);
};

} // namespace Engine
