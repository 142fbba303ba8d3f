/*
 * Drives a beam that damages each opposing object touching its trigger box at a fixed interval and
 * that widens, holds, narrows and then destroys itself. Initialize stores the beam's values and
 * must run before StartAnimation, which starts the routines for width and particles. Trigger
 * callbacks keep the list of contacts, while Update follows the target, drops entries of the dead,
 * moves the hit particles and deals the damage. Line width and box share the current width, so the
 * animation resizes both. A following beam also ends as soon as its target is dead or gone;
 * OnDestroy stops the routines and clears the lists on either path.
 */
#include "Features/Bullets/Components/LaserBeam.h"

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>

namespace Features::Bullets::Components {

namespace {

// A direction without length, as when beam and target share a position, has no heading to look
// along, so it gives the identity rotation.
Engine::Quaternion LookAlong(Engine::Vector3 direction) {
    const Engine::Vector3 unit = direction.normalized();
    return unit.sqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(unit) : Engine::Quaternion::identity();
}

// Linear search by the first member of each pair; a miss gives map.end(). The iterator is only
// good until the list next grows or shrinks.
template <typename Map, typename Key> auto FindEntry(Map& map, const Key& key) {
    return std::find_if(map.begin(), map.end(), [&key](const auto& entry) { return entry.first == key; });
}

} // namespace

// Lists the same values that Configure copies, so a new setting needs an entry in both. Running
// state such as contacts, timers and routine handles stays out.
void LaserBeam::Describe(Engine::FieldList<LaserBeam>& fields) {
    fields.Inherit<AProjectile>()
        .Field("_laserMaterial", &LaserBeam::_laserMaterial)
        .Field("_lineRenderer", &LaserBeam::_lineRenderer)
        .Field("_collider", &LaserBeam::_collider)
        .Field("_impactParticlesPrefab", &LaserBeam::_impactParticlesPrefab)
        .Field("_impactMainTargetParticlePrefab", &LaserBeam::_impactMainTargetParticlePrefab)
        .Field("_laserParticlesPrefab", &LaserBeam::_laserParticlesPrefab)
        .Field("_laserParticlesFrequencyFrom", &LaserBeam::_laserParticlesFrequencyFrom)
        .Field("_laserParticlesFrequencyTo", &LaserBeam::_laserParticlesFrequencyTo)
        .Field("_laserParticlesScaleFrom", &LaserBeam::_laserParticlesScaleFrom)
        .Field("_laserParticlesScaleTo", &LaserBeam::_laserParticlesScaleTo)
        .Field("_laserParticlesUpdateInterval", &LaserBeam::_laserParticlesUpdateInterval)
        .Field("_finalTargetParticlesPrefab", &LaserBeam::_finalTargetParticlesPrefab)
        .Field("_finalTargetParticlesInterval", &LaserBeam::_finalTargetParticlesInterval);
}

// Code-side counterpart of the described fields. PrepareParts has to come last because it reads
// the line, collider and material assigned here.
void LaserBeam::Configure(const Settings& settings) {
    _laserMaterial = settings.laserMaterial;
    _lineRenderer = settings.lineRenderer;
    _collider = settings.collider;
    _impactParticlesPrefab = settings.impactParticlesPrefab;
    _impactMainTargetParticlePrefab = settings.impactMainTargetParticlePrefab;
    _laserParticlesPrefab = settings.laserParticlesPrefab;
    _laserParticlesFrequencyFrom = settings.laserParticlesFrequencyFrom;
    _laserParticlesFrequencyTo = settings.laserParticlesFrequencyTo;
    _laserParticlesScaleFrom = settings.laserParticlesScaleFrom;
    _laserParticlesScaleTo = settings.laserParticlesScaleTo;
    _laserParticlesUpdateInterval = settings.laserParticlesUpdateInterval;
    _finalTargetParticlesPrefab = settings.finalTargetParticlesPrefab;
    _finalTargetParticlesInterval = settings.finalTargetParticlesInterval;
    PrepareParts();
}

void LaserBeam::PrepareParts() {
    // Contacts reach this class only through OnTriggerEnter and OnTriggerExit, so the box has to
    // be a trigger.
    if (Engine::BoxCollider* box = _collider.TryGet()) {
        box->SetIsTrigger(true);
    }
    if (Engine::LineRenderer* line = _lineRenderer.TryGet()) {
        // Two points are needed because Initialize and UpdateFollowTarget write indices 0 and 1.
        // Width zero keeps the beam unseen until the animation widens it.
        line->SetPositionCount(2);
        line->SetStartWidth(0.0f);
        line->SetEndWidth(0.0f);
        line->SetSharedMaterial(_laserMaterial);
    }
}

// Sets neither position nor rotation: point 0 is taken from where the object stands now, and the
// box runs along its forward axis, so the caller places and turns the object first. `length` sizes
// the box and `endPoint` ends the line, and nothing here derives one from the other.
void LaserBeam::Initialize(float damage, float damageInterval, Bots::Shared::Team team, float length,
                           Engine::Vector3 endPoint, const Engine::Ref<ABattleObject>& followTarget,
                           bool isFollowingTarget, Engine::Transform* bulletsContainer) {
    AProjectile::Initialize(bulletsContainer, team);
    _damage = damage;
    _damageInterval = damageInterval;
    _length = length;
    _followTarget = followTarget;
    _isFollowingTarget = isFollowingTarget;
    if (Engine::LineRenderer* line = _lineRenderer.TryGet()) {
        line->SetPositionCount(2);
        line->SetPosition(0, transform().position());
        line->SetPosition(1, endPoint);
    }
    UpdateColliderSize(_length);
}

void LaserBeam::UpdateColliderSize(float length) {
    Engine::BoxCollider* box = _collider.TryGet();
    if (!box) {
        return;
    }
    // The floor keeps the box from getting thinner than MIN_COLLIDER_WIDTH while the drawn line is
    // still at or near zero width.
    const float width = std::max(_currentWidth, MIN_COLLIDER_WIDTH);
    // The box is centred half its length ahead, so it starts at the object and ends at `length`:
    // for length 10 the centre is at 5 and the box covers 0 to 10.
    box->SetCenter(Engine::Vector3::forward() * (length * 0.5f));
    box->SetSize({width, width, length});
}

void LaserBeam::StartAnimation(float expansionDuration, float holdDuration, float contractionDuration, float maxWidth) {
    StopCoroutine(_animationCoroutine);
    _animationCoroutine = StartCoroutine(AnimateLaser(expansionDuration, holdDuration, contractionDuration, maxWidth));
    _laserParticlesCoroutine = StartCoroutine(LaserParticlesCoroutine());
    // Reads what Initialize stored, so a beam started before it would get no target particles.
    if (_isFollowingTarget && _followTarget.IsSet()) {
        _finalTargetParticlesCoroutine = StartCoroutine(FinalTargetParticlesCoroutine());
    }
}

// Runs widen, hold, narrow and a last pause one after the other, each awaited before the next
// starts. With 0.2, 1.0 and 0.3 seconds the beam lasts about 1.5 seconds plus FINAL_PAUSE, then
// destroys its object.
Engine::Routine LaserBeam::AnimateLaser(float expansionDuration, float holdDuration, float contractionDuration,
                                        float maxWidth) {
    // Each step is its own routine, kept in _coroutines so that stopping the beam stops it.
    Engine::Coroutine step = StartCoroutine(AnimateWidth(0.0f, maxWidth, expansionDuration));
    _coroutines.push_back(step);
    co_await step;
    step = StartCoroutine(WaitForSecondsCoroutine(holdDuration));
    _coroutines.push_back(step);
    co_await step;
    step = StartCoroutine(AnimateWidth(maxWidth, 0.0f, contractionDuration));
    _coroutines.push_back(step);
    co_await step;
    step = StartCoroutine(WaitForSecondsCoroutine(FINAL_PAUSE));
    _coroutines.push_back(step);
    co_await step;
    // This routine is still running here; dropping its handle first keeps the stop calls in
    // OnDestroy from naming it.
    _animationCoroutine = {};
    Engine::Object::Destroy(&gameObject());
}

Engine::Routine LaserBeam::AnimateWidth(float fromWidth, float toWidth, float duration) {
    float elapsed = 0.0f;
    while (true) {
        // Tested before the division below, so a duration of zero or less sets the end width at
        // once and never divides by it.
        if (elapsed >= duration) {
            SetWidth(toWidth);
            co_return;
        }
        elapsed += Engine::Time::deltaTime();
        // From 0 to 2 over 0.5 s with 0.2 s frames the widths are 0.8, 1.6 and, clamped, 2.0. The
        // routine returns one frame later, when the check above sees 0.6.
        SetWidth(Engine::Mathf::Lerp(fromWidth, toWidth, Engine::Mathf::Clamp01(elapsed / duration)));
        co_await Engine::WaitForNextFrame{};
    }
}

// Adds the current frame's time before it yields, so 0.5 s at 0.2 s per frame takes three frames.
// Zero or less returns without waiting.
Engine::Routine LaserBeam::WaitForSecondsCoroutine(float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += Engine::Time::deltaTime();
        co_await Engine::WaitForNextFrame{};
    }
}

void LaserBeam::SetWidth(float width) {
    // Has to be stored before the box is resized, since UpdateColliderSize reads it rather than
    // taking a width.
    _currentWidth = width;
    if (Engine::LineRenderer* line = _lineRenderer.TryGet()) {
        line->SetStartWidth(width);
        line->SetEndWidth(width);
    }
    const ABattleObject* target = _followTarget.TryGet();
    // While the followed target lives the box reaches exactly to it; otherwise the length given to
    // Initialize applies.
    if (_isFollowingTarget && target && target->IsAlive()) {
        UpdateColliderSize(DistanceTo(*target));
    } else {
        UpdateColliderSize(_length);
    }
}

// Damage comes last, so a target killed in this frame keeps its timer and hit particle until the
// next Update, unless its contact ends first.
void LaserBeam::Update() {
    UpdateFollowTarget();
    UpdateDamageTimers();
    UpdateHitParticles();
    ApplyDamage();
}

void LaserBeam::UpdateFollowTarget() {
    if (!_isFollowingTarget) {
        return;
    }
    if (const ABattleObject* target = _followTarget.TryGet(); target && target->IsAlive()) {
        if (Engine::LineRenderer* line = _lineRenderer.TryGet()) {
            line->SetPosition(1, target->transform().position());
        }
        // The object keeps the rotation it was fired with: the box stays along that direction.
        UpdateColliderSize(DistanceTo(*target));
        return;
    }
    // Reached when the followed target is dead or gone: the beam ends at once, without the
    // narrowing step or the final pause.
    StopCoroutine(_finalTargetParticlesCoroutine);
    _finalTargetParticlesCoroutine = {};
    DestroyAllHitParticles();
    StopAllLaserCoroutines();
    Engine::Object::Destroy(&gameObject());
}

// Only the timers go here. A dead object may stay in _targetsInBeam until its contact ends, and
// ApplyDamage skips it there.
void LaserBeam::UpdateDamageTimers() {
    std::erase_if(_damageTimers, [](const auto& entry) { return !IsAlive(entry.first); });
}

void LaserBeam::UpdateHitParticles() {
    for (std::size_t i = 0; i < _hitParticles.size();) {
        const ABattleObject* target = _hitParticles[i].first.TryGet();
        Engine::ParticleSystem* particle = _hitParticles[i].second.TryGet();
        if (!target || !target->IsAlive()) {
            if (particle) {
                Engine::Object::Destroy(&particle->gameObject());
            }
            // Erasing moves the next entry into index i, so the loop continues without advancing;
            // an increment here would skip that entry.
            _hitParticles.erase(_hitParticles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // If the particle is gone but the target lives, the entry stays, and CreateHitParticle
        // then makes no second one for this contact.
        if (particle) {
            particle->transform().SetPosition(target->transform().position());
            particle->transform().SetRotation(LookAlong(target->transform().position() - transform().position()));
        }
        ++i;
    }
}

// Each contact has its own timer, so targets that entered at different times are hit at different
// times. The first hit comes only once a full interval has built up, not on contact.
void LaserBeam::ApplyDamage() {
    const float deltaTime = Engine::Time::deltaTime();
    // By index over a copy: a hit's handlers may end contacts or destroy targets.
    const std::vector<Engine::Ref<ABattleObject>> targets = _targetsInBeam;
    for (const Engine::Ref<ABattleObject>& target : targets) {
        if (!IsAlive(target)) {
            continue;
        }
        auto timer = FindEntry(_damageTimers, target);
        if (timer == _damageTimers.end()) {
            _damageTimers.emplace_back(target, 0.0f);
            timer = std::prev(_damageTimers.end());
        }
        // With an interval of 0.5 and frames of 0.2 the timer reads 0.2, 0.4, 0.6 and hits on the
        // third frame. It restarts from 0, not 0.1, and a long frame still gives a single hit.
        timer->second += deltaTime;
        if (timer->second < _damageInterval) {
            continue;
        }
        // Reset before the hit, because handlers run by TakeDamage may change _damageTimers and
        // leave this iterator invalid.
        timer->second = 0.0f;
        target->TakeDamage(_damage);
        CountHit();
        // Looked up again because the hit may have destroyed the target; the effects then use the
        // beam's own position.
        const ABattleObject* object = target.TryGet();
        ApplyEffects(target, object ? object->Position() : transform().position(), _damage);
    }
}

void LaserBeam::OnTriggerEnter(Engine::Collider& other) {
    const Engine::Ref<ABattleObject> target = BattleObjectOf(other);
    // Colliders without a battle object and members of the owner's team are ignored. The search
    // keeps a target from being listed twice, which would advance its timer twice per frame.
    if (!target || target->Team() == OwnerTeam() ||
        std::find(_targetsInBeam.begin(), _targetsInBeam.end(), target) != _targetsInBeam.end()) {
        return;
    }
    _targetsInBeam.push_back(target);
    CreateHitParticle(target);
}

void LaserBeam::OnTriggerExit(Engine::Collider& other) {
    const Engine::Ref<ABattleObject> target = BattleObjectOf(other);
    const auto inBeam = std::find(_targetsInBeam.begin(), _targetsInBeam.end(), target);
    if (!target || inBeam == _targetsInBeam.end()) {
        return;
    }
    _targetsInBeam.erase(inBeam);
    // Progress towards the next hit is lost on leaving, so a target that comes back waits a full
    // interval again.
    if (auto timer = FindEntry(_damageTimers, target); timer != _damageTimers.end()) {
        _damageTimers.erase(timer);
    }
    DestroyHitParticle(target);
}

void LaserBeam::CreateHitParticle(const Engine::Ref<ABattleObject>& target) {
    const ABattleObject* object = target.TryGet();
    Engine::Transform* container = ContainerOrNull();
    // One particle per target at most. Without a container nothing is spawned, and the target
    // still takes damage because its contact was recorded beforehand.
    if (!object || !container || FindEntry(_hitParticles, target) != _hitParticles.end()) {
        return;
    }
    // Compares with the stored target alone, whether or not the beam follows it.
    const ParticlePrefab& prefab = target == _followTarget ? _impactMainTargetParticlePrefab : _impactParticlesPrefab;
    if (!prefab) {
        return;
    }
    const Engine::Vector3 position = object->transform().position();
    Engine::ParticleSystem* particle = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
        prefab, position, LookAlong(position - transform().position()), container);
    if (!particle) {
        return;
    }
    particle->Play();
    _hitParticles.emplace_back(target, particle);
}

void LaserBeam::DestroyHitParticle(const Engine::Ref<ABattleObject>& target) {
    const auto entry = FindEntry(_hitParticles, target);
    if (entry == _hitParticles.end()) {
        return;
    }
    if (Engine::ParticleSystem* particle = entry->second.TryGet()) {
        Engine::Object::Destroy(&particle->gameObject());
    }
    _hitParticles.erase(entry);
}

void LaserBeam::DestroyAllHitParticles() {
    for (const auto& entry : _hitParticles) {
        if (Engine::ParticleSystem* particle = entry.second.TryGet()) {
            Engine::Object::Destroy(&particle->gameObject());
        }
    }
    _hitParticles.clear();
}

// Waits before it spawns, so the first sparks come one interval after the start. The loop has no
// end of its own and runs until StopAllLaserCoroutines.
Engine::Routine LaserBeam::LaserParticlesCoroutine() {
    while (true) {
        co_await Engine::WaitForSeconds{_laserParticlesUpdateInterval};
        SpawnParticlesAlongLaser();
    }
}

// Walks from the line's start to its end in random steps and puts a spark at each stop. On a beam
// of length 10, steps of 3, 2 and 4 give sparks at 3, 5 and 9, and a further step of 3 passes the
// end and stops the walk.
void LaserBeam::SpawnParticlesAlongLaser() {
    const Engine::LineRenderer* line = _lineRenderer.TryGet();
    Engine::Transform* container = ContainerOrNull();
    if (!_laserParticlesPrefab || !container || !line || line->positionCount() < 2) {
        return;
    }
    // A spacing that cannot advance would never reach the beam's end.
    if (!std::isfinite(_laserParticlesFrequencyFrom) || !std::isfinite(_laserParticlesFrequencyTo) ||
        !(std::max(_laserParticlesFrequencyFrom, _laserParticlesFrequencyTo) > 0.0f)) {
        return;
    }
    const Engine::Vector3 start = line->GetPosition(0);
    const Engine::Vector3 end = line->GetPosition(1);
    const float length = Engine::Vector3::Distance(start, end);
    float travelled = 0.0f;
    int spawned = 0;
    // The cap bounds a round when steps are tiny, for instance with a lower spacing of 0. A beam
    // of zero length skips the loop, so the division by length is not reached.
    while (travelled < length && spawned < MAX_SPARKS_PER_ROUND) {
        travelled += Engine::Random::Range(_laserParticlesFrequencyFrom, _laserParticlesFrequencyTo);
        if (travelled >= length) {
            break;
        }
        Engine::ParticleSystem* spark = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
            _laserParticlesPrefab, Engine::Vector3::Lerp(start, end, travelled / length),
            Engine::Quaternion::identity(), container);
        // Counts attempts, not successes, so the cap also holds when no particle comes back.
        ++spawned;
        if (spark) {
            spark->Play();
            spark->transform().SetLocalScale(Engine::Vector3::one() *
                                             Engine::Random::Range(_laserParticlesScaleFrom, _laserParticlesScaleTo));
        }
    }
}

Engine::Routine LaserBeam::FinalTargetParticlesCoroutine() {
    while (true) {
        co_await Engine::WaitForSeconds{_finalTargetParticlesInterval};
        // Checked anew each round, as the target may have died during the wait.
        if (FollowsLivingTarget()) {
            ShowFinalTargetEffect(_followTarget->Position());
        }
    }
}

void LaserBeam::ShowFinalTargetEffect(Engine::Vector3 position) {
    Engine::Transform* container = ContainerOrNull();
    if (!_finalTargetParticlesPrefab || !container) {
        return;
    }
    Engine::ParticleSystem* particle = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
        _finalTargetParticlesPrefab, position, Engine::Quaternion::identity(), container);
    if (particle) {
        particle->Play();
    }
}

void LaserBeam::StopAllLaserCoroutines() {
    StopCoroutine(_animationCoroutine);
    StopCoroutine(_laserParticlesCoroutine);
    StopCoroutine(_finalTargetParticlesCoroutine);
    _animationCoroutine = {};
    _laserParticlesCoroutine = {};
    _finalTargetParticlesCoroutine = {};
    // The width and wait steps are routines of their own, so stopping only AnimateLaser would
    // leave the current step running and still setting the width.
    for (const Engine::Coroutine& step : _coroutines) {
        StopCoroutine(step);
    }
    _coroutines.clear();
}

// May follow the same cleanup in UpdateFollowTarget; the second pass then finds reset handles and
// empty lists.
void LaserBeam::OnDestroy() {
    StopAllLaserCoroutines();
    DestroyAllHitParticles();
    _damageTimers.clear();
    _targetsInBeam.clear();
}

// Zero means either that no timer exists or that the target was hit just now; the result alone
// does not tell which.
float LaserBeam::DamageTimerOf(const Engine::Ref<ABattleObject>& target) const {
    const auto entry = std::find_if(_damageTimers.begin(), _damageTimers.end(),
                                    [&target](const auto& timer) { return timer.first == target; });
    return entry == _damageTimers.end() ? 0.0f : entry->second;
}

// Gives an empty reference when the target has no entry.
Engine::Ref<Engine::ParticleSystem> LaserBeam::HitParticleOf(const Engine::Ref<ABattleObject>& target) const {
    const auto entry = std::find_if(_hitParticles.begin(), _hitParticles.end(),
                                    [&target](const auto& particle) { return particle.first == target; });
    return entry == _hitParticles.end() ? Engine::Ref<Engine::ParticleSystem>() : entry->second;
}

// Measures between the same two points that the line joins while following, so box and line have
// equal length.
float LaserBeam::DistanceTo(const ABattleObject& target) const {
    return Engine::Vector3::Distance(transform().position(), target.transform().position());
}

bool LaserBeam::FollowsLivingTarget() const {
    return _isFollowingTarget && IsAlive(_followTarget);
}

// False both for a reference whose object is gone and for an object that still exists but has
// died, so callers need no separate test.
bool LaserBeam::IsAlive(const Engine::Ref<ABattleObject>& target) {
    const ABattleObject* object = target.TryGet();
    return object && object->IsAlive();
}

// The result is empty when no battle object is found, and both trigger callbacks test for that
// before they act.
Engine::Ref<Bots::Shared::ABattleObject> LaserBeam::BattleObjectOf(const Engine::Collider& collider) {
    return collider.gameObject().GetComponent<ABattleObject>();
}

} // namespace Features::Bullets::Components
