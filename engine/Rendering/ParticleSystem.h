#pragma once
// ParticleSystem: emits and simulates particles as plain data; the front end draws each one as
// the system's sprite (or, with no sprite set, a round dot) in its colour and size.
//
// Simulation. The render system advances every active, enabled system once per frame after
// LateUpdate, by the frame's scaled delta (real delta with useUnscaledTime). Per step: living
// particles age, fall by gravity and move, and those at the end of their life are removed (in
// order, so the list stays in emission order); then the cycle clock advances and the bursts due
// in the elapsed interval and the rate emission add new particles at age 0. Each system draws
// from its own generator, seeded at Play (from randomSeed, or from the render system's own
// sequence when useAutoRandomSeed is on), so particles never disturb the game's shared Random and
// two runs emit the same particles.
//
// States: Play starts emitting (a system already emitting is left alone). A non-looping system
// stops emitting at the end of its duration and stays "playing" until its last particle died;
// Stop ends emission at once (and isPlaying with it) while the particles live on, or clears them.
// When emission has ended and neither this system nor a child system has a particle left, the
// stop action runs once: Destroy destroys the object, Disable deactivates it, Callback raises
// `stopped`. Deactivating the object stops and clears the system without a stop action.
#include "engine/Math/RandomGenerator.h"
#include "engine/Objects/Event.h"
#include "engine/Rendering/ParticleSystemModules.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"

#include <cstdint>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

class ParticleSystem : public Renderer {
  public:
    struct Particle {
        /// In the simulation space: world, or the system's local space.
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        /// Current size (start size x size over lifetime).
        float size = 1.0f;
        float rotation = 0.0f;
        Color startColor = Color::white();
        /// Current colour (start colour x colour over lifetime).
        Color color = Color::white();

        float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    ParticleMainModule& main() { return _main; }
    const ParticleMainModule& main() const { return _main; }
    ParticleEmissionModule& emission() { return _emission; }
    const ParticleEmissionModule& emission() const { return _emission; }
    ParticleShapeModule& shape() { return _shape; }
    const ParticleShapeModule& shape() const { return _shape; }
    ParticleColorOverLifetimeModule& colorOverLifetime() { return _colorOverLifetime; }
    ParticleSizeOverLifetimeModule& sizeOverLifetime() { return _sizeOverLifetime; }

    /// Absent: the front end draws round dots.
    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    bool useAutoRandomSeed() const { return _useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool automatic) { _useAutoRandomSeed = automatic; }
    std::uint32_t randomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::uint32_t seed) { _randomSeed = seed; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, whatever the state (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return _playing && !_paused; }
    bool isEmitting() const { return _emitting && !_paused; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused && _particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Playing, emitting or holding particles (with children: any system below as well).
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current cycle.
    float time() const { return _time < 0.0f ? 0.0f : _time; }

    const std::vector<Particle>& particles() const { return _particles; }
    Vector3 WorldPosition(const Particle& particle) const;

    /// Raised by the Callback stop action.
    Event<> stopped;

    /// One simulation step of `deltaSeconds` (the render system's per-frame call).
    void Advance(float deltaSeconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Bounds bounds() const override;
    bool HasContent() const override { return !_particles.empty(); }

    /// Authored: the renderer's fields, main, emission, shape, colorOverLifetime,
    /// sizeOverLifetime (records of their module's fields), sprite, useAutoRandomSeed, randomSeed.
    static void Describe(FieldList<ParticleSystem>& fields);

  private:
    template <typename F> void ForEachChild(F&& action) const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void UpdateParticles(float dt);
    void AdvanceEmission(float dt);
    void EmitInterval(float from, float to);
    void EmitOne();
    void SampleShape(Vector3& position, Vector3& direction);
    void FinishIfDone();
    bool ChildrenAlive() const;

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleShapeModule _shape;
    ParticleColorOverLifetimeModule _colorOverLifetime;
    ParticleSizeOverLifetimeModule _sizeOverLifetime;
    Ref<Sprite> _sprite;
    bool _useAutoRandomSeed = true;
    std::uint32_t _randomSeed = 0;

    RandomGenerator _random;
    std::vector<Particle> _particles;
    std::vector<int> _burstCycles;
    float _time = 0.0f;
    float _rateAccumulator = 0.0f;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _stopActionArmed = false;
};

} // namespace Engine
