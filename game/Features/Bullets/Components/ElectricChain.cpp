/*
 * Strikes a list of linked targets with repeated damage while zigzag lines join them, then fades
 * out and destroys itself. Initialize stores the links and builds the line renderers;
 * StartElectricChain then runs PlayElectricChain, which starts separate coroutines for damage,
 * redrawing and impact effects and waits until the duration is over or no target lives. It then
 * hands out the continuous effects, stops those three and waits for the fade. The coroutines share
 * _targets and _lightningLines, where the lines are grouped by target in list order, and OnDestroy
 * stops whatever still runs.
 */
#include "Features/Bullets/Components/ElectricChain.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Features::Bullets::Components {

namespace {

// The engine's "is zero" test on a normalised vector.
constexpr float kZeroSqrMagnitude = 9.9999994e-11f;

// Integer ranges leave out their top value, so 4 becomes 5 to let 4 be drawn. The largest int
// stays as it is, because adding 1 would overflow.
int InclusiveTop(int to) {
    return to < std::numeric_limits<int>::max() ? to + 1 : to;
}

} // namespace

void ElectricChain::Describe(Engine::FieldList<ElectricChain>& fields) {
    fields.Inherit<AProjectile>()
        .Field("_electricMaterial", &ElectricChain::_electricMaterial)
        .Field("_minElectricWidth", &ElectricChain::_minElectricWidth)
        .Field("_maxElectricWidth", &ElectricChain::_maxElectricWidth)
        .Field("_minZigzagAmplitude", &ElectricChain::_minZigzagAmplitude)
        .Field("_maxZigzagAmplitude", &ElectricChain::_maxZigzagAmplitude)
        .Field("_minZigzagDistance", &ElectricChain::_minZigzagDistance)
        .Field("_maxZigzagDistance", &ElectricChain::_maxZigzagDistance)
        .Field("_linesPerConnection", &ElectricChain::_linesPerConnection)
        .Field("_fadeOutDuration", &ElectricChain::_fadeOutDuration)
        .Field("_impactEffectInterval", &ElectricChain::_impactEffectInterval)
        .Field("_impactEffectPrefab", &ElectricChain::_impactEffectPrefab)
        .Field("_electricChainParticlesPrefab", &ElectricChain::_electricChainParticlesPrefab)
        .Field("_electricChainParticlesFrequencyFrom", &ElectricChain::_electricChainParticlesFrequencyFrom)
        .Field("_electricChainParticlesFrequencyTo", &ElectricChain::_electricChainParticlesFrequencyTo)
        .Field("_electricChainParticlesScaleFrom", &ElectricChain::_electricChainParticlesScaleFrom)
        .Field("_electricChainParticlesScaleTo", &ElectricChain::_electricChainParticlesScaleTo);
}

// Belongs before Initialize, which corrects the width and amplitude limits and creates the lines
// from these values. A line count changed later would no longer match the lines already built.
void ElectricChain::Configure(const Settings& settings) {
    _electricMaterial = settings.electricMaterial;
    _minElectricWidth = settings.minElectricWidth;
    _maxElectricWidth = settings.maxElectricWidth;
    _minZigzagAmplitude = settings.minZigzagAmplitude;
    _maxZigzagAmplitude = settings.maxZigzagAmplitude;
    _minZigzagDistance = settings.minZigzagDistance;
    _maxZigzagDistance = settings.maxZigzagDistance;
    _linesPerConnection = settings.linesPerConnection;
    _fadeOutDuration = settings.fadeOutDuration;
    _impactEffectInterval = settings.impactEffectInterval;
    _impactEffectPrefab = settings.impactEffectPrefab;
    _electricChainParticlesPrefab = settings.electricChainParticlesPrefab;
    _electricChainParticlesFrequencyFrom = settings.electricChainParticlesFrequencyFrom;
    _electricChainParticlesFrequencyTo = settings.electricChainParticlesFrequencyTo;
    _electricChainParticlesScaleFrom = settings.electricChainParticlesScaleFrom;
    _electricChainParticlesScaleTo = settings.electricChainParticlesScaleTo;
}

void ElectricChain::Initialize(float damage, float damageInterval, const Targets& targets, float lightningRefreshRate,
                               Engine::Transform* sourcePoint, Engine::Transform* bulletsContainer) {
    // The chain fights for the player's team whoever fires it. Effects added before this call are
    // dropped.
    AProjectile::Initialize(bulletsContainer, Bots::Shared::Team::PlayerTeam);
    _baseDamage = damage;
    _damageInterval = damageInterval;
    _sourcePoint = sourcePoint;
    _lightningRefreshRate = lightningRefreshRate;
    _targets = targets;
    // A maximum below its minimum is raised to it, so the random ranges for width and amplitude
    // are never reversed.
    _maxElectricWidth = std::max(_maxElectricWidth, _minElectricWidth);
    _maxZigzagAmplitude = std::max(_maxZigzagAmplitude, _minZigzagAmplitude);
    // Comes last because it reads the new targets and the corrected widths.
    CreateLightningLines();
}

void ElectricChain::CreateLightningLines() {
    // A second Initialize starts from no lines rather than keeping lines of old links.
    for (const Engine::Ref<Engine::LineRenderer>& line : _lightningLines) {
        if (Engine::LineRenderer* renderer = line.TryGet()) {
            Engine::Object::Destroy(&renderer->gameObject());
        }
    }
    _lightningLines.clear();
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        for (int j = 0; j < _linesPerConnection; ++j) {
            const std::string name = "ElectricLine_" + std::to_string(i) + "_" + std::to_string(j);
            auto* object = Engine::GameObject::Create(name, &transform());
            auto* line = object->AddComponent<Engine::LineRenderer>();
            line->SetSharedMaterial(_electricMaterial);
            const float width = Engine::Random::Range(_minElectricWidth, _maxElectricWidth);
            line->SetStartWidth(width);
            line->SetEndWidth(width);
            // The points come from world positions of the targets, so the lines must not follow
            // the chain's own transform.
            line->SetUseWorldSpace(true);
            _lightningLines.emplace_back(line);
        }
    }
    // Repeated here because the pass in AProjectile::Initialize ran before these lines existed.
    Core::Services::Utils::RenderOrderUtil::SetSortingOrderForAllRenderers(
        transform(), Core::Data::Constants::SortingOrder::Bullets, true);
}

void ElectricChain::StartElectricChain(float duration, const ContinuousEffects& damageEffectsOnFirstTarget,
                                       const ContinuousEffects& damageEffectsOnOtherTargets) {
    // The handle is kept so that StopElectricChainCoroutines can end the chain early.
    _playElectricChainCoroutine =
        StartCoroutine(PlayElectricChain(duration, damageEffectsOnFirstTarget, damageEffectsOnOtherTargets));
}

// The effect lists are taken by value: the coroutine goes on after StartElectricChain has
// returned, when references to the caller's lists could be dangling.
Engine::Routine ElectricChain::PlayElectricChain(float duration, ContinuousEffects damageEffectsOnFirstTarget,
                                                 ContinuousEffects damageEffectsOnOtherTargets) {
    if (_targets.empty()) {
        co_return;
    }
    _damageCoroutine = StartCoroutine(DamageCoroutine());
    _visualUpdateCoroutine = StartCoroutine(VisualUpdateCoroutine());
    _impactEffectCoroutine = StartCoroutine(ImpactEffectCoroutine());
    // Held apart from the list, which a new Initialize could replace during the waits below.
    const Engine::Ref<ABattleObject> firstTarget = _targets.front();
    // Counted in fixed steps, as authored, not measured.
    float elapsed = 0.0f;
    // The end is tested only between steps, so a duration of 2.5 steps lasts 3. A duration of 0
    // goes straight on to the effects.
    while (elapsed < duration && AnyTargetAlive()) {
        co_await Engine::WaitForSeconds{DURATION_STEP};
        elapsed += DURATION_STEP;
    }
    // These effects are given once, at the end of the strike, and only to links still alive then.
    HandOutEffects(firstTarget, damageEffectsOnFirstTarget, damageEffectsOnOtherTargets);
    // Redrawing has to stop before the fade, since each redraw sets a fresh random width and would
    // undo the shrinking.
    StopStrikingCoroutines();
    _fadeOutCoroutine = StartCoroutine(FadeOutLinesCoroutine());
    co_await Engine::WaitForEndOfFrame{};
    // A copy of the handle, because the fade routine clears _fadeOutCoroutine when it finishes.
    const Engine::Coroutine fade = _fadeOutCoroutine;
    co_await fade;
    Engine::Object::Destroy(&gameObject());
}

void ElectricChain::HandOutEffects(const Engine::Ref<ABattleObject>& firstTarget, const ContinuousEffects& onFirst,
                                   const ContinuousEffects& onOthers) const {
    if (!onFirst.empty() && IsAlive(firstTarget)) {
        for (const auto& effect : onFirst) {
            if (effect) {
                firstTarget->AddEffect(effect);
            }
        }
    }
    if (onOthers.empty()) {
        return;
    }
    // Starts at 1 because the first link has its own list of effects.
    for (std::size_t i = 1; i < _targets.size(); ++i) {
        // A copy: an effect's handler may change the list of links through a new Initialize.
        const Engine::Ref<ABattleObject> link = _targets[i];
        if (!IsAlive(link)) {
            continue;
        }
        for (const auto& effect : onOthers) {
            // Asked again for each effect, as the one before may have killed the link.
            if (effect && IsAlive(link)) {
                link->AddEffect(effect);
            }
        }
    }
}

// Waits before it strikes, so the first damage falls one interval after the start, and a chain
// that ends sooner deals none from here.
Engine::Routine ElectricChain::DamageCoroutine() {
    while (true) {
        co_await Engine::WaitForSeconds{_damageInterval};
        ApplyDamageToTargets();
    }
}

// Damage falls with the position in the list: a base of 100 deals 100, 60 and 36 to the first
// three links. A dead link keeps its place, so the links behind it do not move up to a stronger
// hit.
void ElectricChain::ApplyDamageToTargets() {
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // Copied by index on each pass, since the damage and effects below may run code that
        // changes the list.
        const Engine::Ref<ABattleObject> link = _targets[i];
        if (!IsAlive(link)) {
            continue;
        }
        // The engine's float power: single-precision factors 1, 0.6, 0.36...
        const auto factor =
            static_cast<float>(std::pow(static_cast<double>(ChainDamageMultiplier), static_cast<double>(i)));
        const float damage = factor * _baseDamage;
        link->TakeDamage(damage);
        CountHit();
        const ABattleObject* object = link.TryGet();
        const Engine::Vector3 position = object ? object->Position() : Engine::Vector3::zero();
        // Runs after the damage, so a link that died from it already counts as a kill for the
        // healing.
        ApplyEffects(link, position, damage);
        // Asks only whether the object still exists, so a link killed by this hit can still show
        // its impact.
        if (link) {
            ShowImpactEffect(link->Position());
        }
    }
}

// Shows impacts on living links at its own pace, in addition to those shown with each damage tick.
// The first wait comes before the first impact.
Engine::Routine ElectricChain::ImpactEffectCoroutine() {
    while (true) {
        co_await Engine::WaitForSeconds{_impactEffectInterval};
        for (std::size_t i = 0; i < _targets.size(); ++i) {
            const Engine::Ref<ABattleObject> link = _targets[i];
            if (IsAlive(link)) {
                ShowImpactEffect(link->Position());
            }
        }
    }
}

void ElectricChain::ShowImpactEffect(Engine::Vector3 position) {
    if (!_impactEffectPrefab) {
        return;
    }
    Engine::ParticleSystem* particles = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
        _impactEffectPrefab, position, Engine::Quaternion::identity(), ContainerOrNull());
    if (particles) {
        particles->Play();
        // Each impact object is removed after a fixed time, independent of how long the chain
        // lasts.
        Engine::Object::Destroy(&particles->gameObject(), IMPACT_EFFECT_LIFE_TIME);
    }
}

// Draws first and waits afterwards, so the lines take shape as soon as the chain starts. Despite
// its name, _lightningRefreshRate is used as the seconds between two redraws.
Engine::Routine ElectricChain::VisualUpdateCoroutine() {
    while (true) {
        UpdateLightningVisuals();
        co_await Engine::WaitForSeconds{_lightningRefreshRate};
    }
}

void ElectricChain::UpdateLightningVisuals() {
    const Engine::Transform* source = _sourcePoint.TryGet();
    // Without a source point the lines keep the shape they were last given.
    if (!source) {
        return;
    }
    Engine::Vector3 lineStart = source->position();
    // A negative count is raised to 0 first, as converting it to an unsigned type would give a
    // huge number.
    const auto perLink = static_cast<std::size_t>(std::max(_linesPerConnection, 0));
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        const Engine::Ref<ABattleObject> link = _targets[i];
        const bool alive = IsAlive(link);
        // For links A, B and C with B dead, the lines run from the source to A and from A to C,
        // while B's lines are switched off.
        const Engine::Vector3 lineEnd = alive ? link->Position() : lineStart;
        for (std::size_t j = 0; j < perLink; ++j) {
            const std::size_t index = i * perLink + j;
            // The bounds test covers a list of targets or a line count that no longer fits the
            // lines built.
            Engine::LineRenderer* line = index < _lightningLines.size() ? _lightningLines[index].TryGet() : nullptr;
            if (!line) {
                continue;
            }
            line->SetEnabled(alive);
            if (alive) {
                GenerateZigzagLightning(*line, lineStart, lineEnd);
            }
        }
        // A dead link leaves the start where it is: the next living link joins the last living one.
        if (alive) {
            lineStart = lineEnd;
        }
    }
}

// Amplitude, path and width are drawn anew on each redraw, which makes the lightning flicker. The
// sparks use the same points as the line, so they sit on it.
void ElectricChain::GenerateZigzagLightning(Engine::LineRenderer& lineRenderer, Engine::Vector3 start,
                                            Engine::Vector3 end) {
    const float amplitude = Engine::Random::Range(_minZigzagAmplitude, _maxZigzagAmplitude);
    const std::vector<Engine::Vector3> positions =
        GenerateElectricArc(start, end, amplitude, _minZigzagDistance, _maxZigzagDistance);
    lineRenderer.SetPositions(positions);
    const float width = Engine::Random::Range(_minElectricWidth, _maxElectricWidth);
    lineRenderer.SetStartWidth(width);
    lineRenderer.SetEndWidth(width);
    SpawnParticlesAlongPositions(positions);
}

// Walks from start to end in random steps and pushes each inner point sideways by up to the
// amplitude. With a distance of 10 and steps of 4, the points lie at 0, 4 and 8, and the next step
// passes 10, so the exact end closes the line with 4 points. Equal start and end give a single
// point.
std::vector<Engine::Vector3> ElectricChain::GenerateElectricArc(Engine::Vector3 start, Engine::Vector3 end,
                                                                float amplitude, float minDistance,
                                                                float maxDistance) const {
    const Engine::Vector3 direction = (end - start).normalized();
    Engine::Vector3 side = Engine::Vector3::Cross(direction, Engine::Vector3::up()).normalized();
    // A vertical link is parallel to the up axis and has no sideways direction from it, so the
    // forward axis takes over.
    if (side.sqrMagnitude() < kZeroSqrMagnitude) {
        side = Engine::Vector3::Cross(direction, Engine::Vector3::forward()).normalized();
    }
    std::vector<Engine::Vector3> points{start};
    const float total = Engine::Vector3::Distance(start, end);
    // Steps that cannot advance would never reach the end: draw the straight segment instead.
    const bool canStep =
        std::isfinite(minDistance) && std::isfinite(maxDistance) && std::max(minDistance, maxDistance) > 0.0f;
    if (!canStep) {
        if (total > 0.0f) {
            points.push_back(end);
        }
        return points;
    }
    float travelled = 0.0f;
    while (travelled < total) {
        travelled += Engine::Random::Range(minDistance, maxDistance);
        // Each pass adds a point or ends the loop, so the cap bounds it even when a drawn step is
        // 0. Stopping one short leaves room for the end point, and the arc never exceeds
        // MAX_ARC_POINTS.
        if (travelled >= total || static_cast<int>(points.size()) >= MAX_ARC_POINTS - 1) {
            points.push_back(end);
            break;
        }
        const Engine::Vector3 along = Engine::Vector3::Lerp(start, end, travelled / total);
        // The offset is measured from the straight line, not from the previous point, so the
        // zigzag cannot drift away from its target.
        points.push_back(along + side * Engine::Random::Range(-amplitude, amplitude));
    }
    return points;
}

// The frequencies are gaps between points, so larger values give fewer sparks. With 2 to 4, the
// first point gets one and the next follows 2, 3 or 4 points later.
void ElectricChain::SpawnParticlesAlongPositions(const std::vector<Engine::Vector3>& positions) {
    if (positions.empty() || !_electricChainParticlesPrefab) {
        return;
    }
    std::size_t k = 0;
    while (k < positions.size()) {
        Engine::ParticleSystem* spark = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
            _electricChainParticlesPrefab, positions[k], Engine::Quaternion::identity(), ContainerOrNull());
        if (spark) {
            spark->Play();
            const float scale = Engine::Random::Range(_electricChainParticlesScaleFrom, _electricChainParticlesScaleTo);
            spark->transform().SetLocalScale(Engine::Vector3::one() * scale);
        }
        const int step = Engine::Random::Range(_electricChainParticlesFrequencyFrom,
                                               InclusiveTop(_electricChainParticlesFrequencyTo));
        // A step below 1 would spawn at the same point for ever.
        k += static_cast<std::size_t>(std::max(step, 1));
    }
}

Engine::Routine ElectricChain::FadeOutLinesCoroutine() {
    std::vector<float> startWidths;
    startWidths.reserve(_lightningLines.size());
    for (const Engine::Ref<Engine::LineRenderer>& line : _lightningLines) {
        const Engine::LineRenderer* renderer = line.TryGet();
        // A missing line still gets an entry, which keeps both lists on the same index.
        startWidths.push_back(renderer ? renderer->startWidth() : 0.0f);
    }
    float elapsed = 0.0f;
    while (true) {
        // Tested before the division below, so a duration of 0 hides the lines at once and never
        // divides by zero.
        if (elapsed >= _fadeOutDuration) {
            HideAllLightningLines();
            _fadeOutCoroutine = {};
            co_return;
        }
        elapsed += Engine::Time::deltaTime();
        const float factor = 1.0f - elapsed / _fadeOutDuration;
        for (std::size_t i = 0; i < _lightningLines.size() && i < startWidths.size(); ++i) {
            if (Engine::LineRenderer* line = _lightningLines[i].TryGet()) {
                // Scaled from the stored width rather than the current one, or the shrinking would
                // multiply up from frame to frame.
                line->SetStartWidth(factor * startWidths[i]);
                line->SetEndWidth(factor * startWidths[i]);
            }
        }
        co_await Engine::WaitForNextFrame{};
    }
}

void ElectricChain::HideAllLightningLines() {
    for (const Engine::Ref<Engine::LineRenderer>& line : _lightningLines) {
        if (Engine::LineRenderer* renderer = line.TryGet()) {
            renderer->SetEnabled(false);
        }
    }
}

// Leaves the main and fade routines alone, because PlayElectricChain calls this from within and
// still has to run the fade.
void ElectricChain::StopStrikingCoroutines() {
    StopCoroutine(_damageCoroutine);
    StopCoroutine(_impactEffectCoroutine);
    StopCoroutine(_visualUpdateCoroutine);
    _damageCoroutine = {};
    _impactEffectCoroutine = {};
    _visualUpdateCoroutine = {};
}

void ElectricChain::StopElectricChainCoroutines() {
    StopStrikingCoroutines();
    // A fade cut short would leave thin lines on screen, so they are hidden here.
    if (_fadeOutCoroutine.IsRunning()) {
        StopCoroutine(_fadeOutCoroutine);
        HideAllLightningLines();
    }
    _fadeOutCoroutine = {};
    StopCoroutine(_playElectricChainCoroutine);
    _playElectricChainCoroutine = {};
}

// Coroutines stop before the lines and targets they read are cleared.
void ElectricChain::OnDestroy() {
    StopElectricChainCoroutines();
    for (const Engine::Ref<Engine::LineRenderer>& line : _lightningLines) {
        if (Engine::LineRenderer* renderer = line.TryGet()) {
            Engine::Object::Destroy(&renderer->gameObject());
        }
    }
    _lightningLines.clear();
    _targets.clear();
}

// False for an empty list, which also ends a running chain whose targets were taken away.
bool ElectricChain::AnyTargetAlive() const {
    return std::any_of(_targets.begin(), _targets.end(),
                       [](const Engine::Ref<ABattleObject>& t) { return IsAlive(t); });
}

// Every use of a link goes through this test or a similar one, since targets can die or vanish
// between two waits.
bool ElectricChain::IsAlive(const Engine::Ref<ABattleObject>& target) {
    const ABattleObject* object = target.TryGet();
    return object && object->IsAlive();
}

} // namespace Features::Bullets::Components
