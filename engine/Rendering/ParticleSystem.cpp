/*
 * Runs particles from emission to death. Play seeds the generator and rewinds the cycle clock;
 * each Advance then ages and moves the living particles, emits new ones through EmitInterval and
 * EmitOne, and ends by checking whether the stop action is due. Play, Stop, Pause and Clear can
 * reach child systems through ForEachChild, while the Self versions change one system. The draws
 * all come from _random, so their order decides what a given seed produces.
 */
#include "engine/Rendering/ParticleSystem.h"

#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/BoundsUtility.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float kGravity = -9.81f;
// Keeps the wrap in AdvanceEmission moving: a cycle of zero length would take nothing off the time
// left.
constexpr float kMinDuration = 0.05f;
// A burst that repeats without end needs a positive step, or its loop in EmitInterval would never
// reach the end of the interval.
constexpr float kMinRepeatInterval = 0.01f;
constexpr int kMaxCyclesPerStep = 1000;
} // namespace

template <typename F> void ParticleSystem::ForEachChild(F&& action) const {
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
        if (child != this) {
            action(*child);
        }
    }
}

void ParticleSystem::Awake() {
    Runtime::Instance().System<RenderSystem>();
}

void ParticleSystem::OnEnable() {
    if (_main.playOnAwake && !_emitting) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    if (gameObject().activeInHierarchy()) {
        return; // only the component was disabled: the system holds still
    }
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    // Disarmed so that a system enabled again without playOnAwake does not run its stop action on
    // the first Advance.
    _stopActionArmed = false;
}

// --- control -------------------------------------------------------------------------------

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.PlaySelf(); });
    }
}

void ParticleSystem::PlaySelf() {
    _paused = false;
    if (_emitting) {
        return; // already emitting (a paused one just resumes)
    }
    const std::uint32_t seed =
        _useAutoRandomSeed ? Runtime::Instance().System<RenderSystem>().NextParticleSeed() : _randomSeed;
    _random.InitState(static_cast<std::int32_t>(seed));
    // A negative clock is the start delay: a delay of 2 starts at -2, and nothing is emitted until
    // the clock passes 0.
    _time = -Mathf::Max(_main.startDelay, 0.0f);
    _burstCycles.assign(_emission.bursts.size(), 0);
    _rateAccumulator = 0.0f;
    _playing = true;
    _emitting = true;
    _stopActionArmed = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    StopSelf(behavior);
    if (withChildren) {
        ForEachChild([behavior](ParticleSystem& child) { child.StopSelf(behavior); });
    }
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // The stop action stays armed, so it still runs from a later Advance once the remaining
    // particles are gone.
    _emitting = false;
    _playing = false;
    _paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    _paused = _playing || !_particles.empty();
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.Pause(false); });
    }
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren) {
        ForEachChild([](ParticleSystem& child) { child.Clear(false); });
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || _emitting || !_particles.empty()) {
        return true;
    }
    return withChildren && ChildrenAlive();
}

bool ParticleSystem::ChildrenAlive() const {
    bool alive = false;
    ForEachChild([&alive](const ParticleSystem& child) { alive = alive || child.IsAlive(false); });
    return alive;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return _main.simulationSpace == ParticleSystemSimulationSpace::World
               ? particle.position
               : transform().TransformPoint(particle.position);
}

// --- simulation ----------------------------------------------------------------------------

void ParticleSystem::Advance(float deltaSeconds) {
    // An empty, stopped system still steps while its stop action is armed, since it may be waiting
    // for a child to finish.
    if (_paused || (_particles.empty() && !_emitting && !_stopActionArmed)) {
        return;
    }
    const float dt = Mathf::Max(deltaSeconds * _main.simulationSpeed, 0.0f);
    UpdateParticles(dt);
    if (_emitting) {
        AdvanceEmission(dt);
    }
    FinishIfDone();
}

void ParticleSystem::UpdateParticles(float dt) {
    for (Particle& particle : _particles) {
        particle.age += dt;
    }
    _particles.erase(
        std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        _particles.end());
    Vector3 gravity(0.0f, kGravity * _main.gravityModifier, 0.0f);
    if (_main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        gravity = transform().InverseTransformDirection(gravity);
    }
    for (Particle& particle : _particles) {
        // Velocity is updated first and the new value moves the particle: at gravityModifier 1 and
        // dt 0.1, a resting particle gets -0.981 and drops 0.0981.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        const float t = particle.normalizedAge();
        particle.size = particle.startSize * (_sizeOverLifetime.enabled ? _sizeOverLifetime.size.Evaluate(t) : 1.0f);
        particle.color = _colorOverLifetime.enabled ? particle.startColor * Color::Lerp(_colorOverLifetime.startColor,
                                                                                        _colorOverLifetime.endColor, t)
                                                    : particle.startColor;
    }
}

// Walks the clock over dt, one cycle per pass. With duration 5, _time 4.9 and dt 0.2, a looping
// system emits for 4.9 to 5, then for 0 to 0.1, and leaves _time at 0.1.
void ParticleSystem::AdvanceEmission(float dt) {
    const float duration = Mathf::Max(_main.duration, kMinDuration);
    float from = _time;
    float to = _time + dt;
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
        if (to <= 0.0f) {
            _time = to; // still in the start delay
            return;
        }
        EmitInterval(Mathf::Max(from, 0.0f), Mathf::Min(to, duration));
        if (to < duration) {
            _time = to;
            return;
        }
        if (!_main.looping) {
            _time = duration;
            _emitting = false;
            return;
        }
        to -= duration;
        from = 0.0f;
        std::fill(_burstCycles.begin(), _burstCycles.end(), 0);
    }
    // Reached after 1000 cycles in one step: the time left over is dropped, which bounds the work
    // after a very long frame.
    _time = 0.0f;
}

// Emits what falls in [from, to) of the cycle: bursts first, then the rate.
void ParticleSystem::EmitInterval(float from, float to) {
    if (!_emission.enabled) {
        return;
    }
    _burstCycles.resize(_emission.bursts.size(), 0);
    for (std::size_t i = 0; i < _emission.bursts.size(); ++i) {
        const ParticleBurst& burst = _emission.bursts[i];
        const float interval = Mathf::Max(burst.repeatInterval, kMinRepeatInterval);
        int& fired = _burstCycles[i];
        // Due repetitions are found from the count already fired, not from the start of the
        // interval: with time 1, interval 0.5, cycleCount 3 and an end of 1.6, those at 1 and 1.5
        // fire and the one at 2 waits. The end is capped at the duration, so a burst timed at or
        // beyond it does not fire.
        while ((burst.cycleCount <= 0 || fired < burst.cycleCount) &&
               burst.time + static_cast<float>(fired) * interval < to) {
            // Counted before the chance is drawn, so a failed draw uses up the repetition;
            // otherwise the loop would try it again at once.
            ++fired;
            if (burst.probability >= 1.0f || _random.value() <= burst.probability) {
                Emit(static_cast<int>(std::floor(burst.count.Evaluate(_random) + 0.5f)));
            }
        }
    }
    // Fractions carry over between steps: at rate 10 and steps of 0.016 s each adds 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    _rateAccumulator += Mathf::Max(_emission.rateOverTime.Evaluate(_random), 0.0f) * (to - from);
    const float whole = std::floor(_rateAccumulator);
    _rateAccumulator -= whole;
    // Capped before the cast, so a huge rate cannot overflow int; the surplus is dropped, not kept
    // for later.
    Emit(static_cast<int>(Mathf::Min(whole, static_cast<float>(_main.maxParticles))));
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= _main.maxParticles) {
        return;
    }
    Vector3 position = Vector3::zero();
    Vector3 direction = Vector3::forward();
    if (_shape.enabled) {
        SampleShape(position, direction);
        // The shape's own rotation and offset come first, then, in world space, the object's
        // transform as it is now; later moves of the object leave those particles behind.
        const Quaternion rotation = Quaternion::Euler(_shape.rotation);
        position = rotation * position + _shape.position;
        direction = rotation * direction;
    }
    if (_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        position = transform().TransformPoint(position);
        direction = transform().TransformDirection(direction);
    }
    Particle particle;
    particle.position = position;
    particle.lifetime = _main.startLifetime.Evaluate(_random);
    particle.velocity = direction * _main.startSpeed.Evaluate(_random);
    particle.startSize = particle.size = _main.startSize.Evaluate(_random);
    particle.rotation = _main.startRotation.Evaluate(_random);
    particle.startColor = particle.color = _main.startColor.Evaluate(_random);
    _particles.push_back(particle);
}

void ParticleSystem::SampleShape(Vector3& position, Vector3& direction) {
    // Inner edge as a fraction of the radius: radius 2 with thickness 0.25 gives 0.75, so
    // particles start between 1.5 and 2.
    const float inner = Mathf::Clamp01(1.0f - _shape.radiusThickness);
    switch (_shape.shapeType) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
        direction = _random.onUnitSphere();
        if (_shape.shapeType == ParticleSystemShapeType::Hemisphere && direction.z < 0.0f) {
            direction.z = -direction.z;
        }
        position = direction * (_shape.radius * _random.Range(inner, 1.0f));
        return;
    }
    case ParticleSystemShapeType::Circle:
    case ParticleSystemShapeType::Cone: {
        const float around = _random.Range(0.0f, 2.0f * Mathf::PI);
        // sqrt keeps the disc uniformly covered.
        const float fraction = std::sqrt(_random.Range(inner * inner, 1.0f));
        const Vector3 outward(std::cos(around), std::sin(around), 0.0f);
        position = outward * (_shape.radius * fraction);
        if (_shape.shapeType == ParticleSystemShapeType::Circle) {
            direction = outward;
            return;
        }
        // Particles lean outwards in proportion to their distance from the axis: with angle 25,
        // halfway out gives 12.5 degrees and the rim 25.
        const float tilt = fraction * _shape.angle * Mathf::Deg2Rad;
        direction = Vector3(outward.x * std::sin(tilt), outward.y * std::sin(tilt), std::cos(tilt));
        return;
    }
    case ParticleSystemShapeType::Box: {
        const float x = _random.Range(-0.5f, 0.5f);
        const float y = _random.Range(-0.5f, 0.5f);
        const float z = _random.Range(-0.5f, 0.5f);
        position = Vector3::Scale({x, y, z}, _shape.scale);
        direction = Vector3::forward();
        return;
    }
    }
}

void ParticleSystem::FinishIfDone() {
    // Also waits for child systems, so a looping child holds the stop action back for as long as
    // it plays.
    if (!_stopActionArmed || _emitting || !_particles.empty() || ChildrenAlive()) {
        return;
    }
    // Cleared before the action, so a stopped handler that calls Play arms the system afresh and
    // the restart is kept.
    _stopActionArmed = false;
    _playing = false;
    switch (_main.stopAction) {
    case ParticleSystemStopAction::None:
        return;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(&gameObject());
        return;
    case ParticleSystemStopAction::Disable:
        gameObject().SetActive(false);
        return;
    case ParticleSystemStopAction::Callback:
        try {
            stopped.Invoke();
        } catch (...) {
            Log::Error(DescribeException(std::current_exception()));
        }
        return;
    }
}

Bounds ParticleSystem::bounds() const {
    if (_particles.empty()) {
        return Bounds(transform().position(), Vector3::zero());
    }
    std::vector<Vector3> world;
    world.reserve(_particles.size());
    float largest = 0.0f;
    for (const Particle& particle : _particles) {
        world.push_back(WorldPosition(particle));
        largest = Mathf::Max(largest, particle.size);
    }
    // Padded by half the largest current size, since the points are particle centres.
    return BoundsUtility::Enclose(world.begin(), world.end(), largest * 0.5f);
}

} // namespace Engine
