/*
 * Runs artillery attacks as timed salvos, one coroutine per current target. PerformAttack settles
 * the mode, clears the previous salvos and starts the new ones; each salvo fixes an aim point,
 * scatters every shell around it and passes the result to CreateShell, which spawns and sets up
 * the projectile. The two attack counts drive the switch between modes, and _currentModeIndex
 * records the choice. Modes are passed to coroutines as indexes and resolved through ModeAt after
 * each wait, so replacing the modes must go through the setters, which stop the salvos first.
 */
#include "Features/Towers/Components/AttackComponents/ArtilleryTowerAttackComponent.h"

#include "Core/Extensions/BehaviourExtensions.h"
#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bullets/Components/ArtilleryShell.h"
#include "Features/Bullets/Components/TargetPrediction.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"

#include <cmath>

namespace Features::Towers::Components::AttackComponents {

namespace {

// Squared length, so the limit is 0.01 units: a horizontal direction shorter than that gives no
// usable heading.
constexpr float kMinAttackDirectionSqr = 0.0001f;

} // namespace

// Salvos stop before the assignment because they find the default mode by index and would
// otherwise fire their remaining shells with the new numbers. The attack counts are kept.
void ArtilleryTowerAttackComponent::SetDefaultMode(ArtilleryModeSettings mode) {
    StopAllSalvoCoroutines();
    _defaultMode = std::move(mode);
}

// Replaces the list and its switching rule together. Both attack counts carry over: after 5
// default attacks, a new limit of 3 is already met, so the next attack can use the alternative at
// once.
void ArtilleryTowerAttackComponent::SetAlternativeModes(std::vector<ArtilleryModeSettings> modes,
                                                        std::string alternativeModeId,
                                                        int salvoCountBeforeAlternativeMode,
                                                        int salvoCountWithAlternativeMode) {
    StopAllSalvoCoroutines();
    _alternativeModes = std::move(modes);
    _alternativeModeId = std::move(alternativeModeId);
    _salvoCountBeforeAlternativeMode = salvoCountBeforeAlternativeMode;
    _salvoCountWithAlternativeMode = salvoCountWithAlternativeMode;
    // The old index could point at a different entry, or past the end, of the new list.
    // CurrentMode gives nullptr until the next attack picks again.
    _currentModeIndex = kNoMode;
}

// Resolves an index to a record inside this component. kNoMode and indexes outside the list give
// nullptr, so callers must check. The pointer is good only until the modes are replaced; don't
// keep it across a wait.
const ArtilleryModeSettings* ArtilleryTowerAttackComponent::ModeAt(int index) const {
    if (index == kDefaultMode) {
        return &_defaultMode;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= _alternativeModes.size()) {
        return nullptr;
    }
    return &_alternativeModes[static_cast<std::size_t>(index)];
}

// With duplicate ids the earliest entry wins. A miss returns kNoMode, which ModeAt turns into
// nullptr.
int ArtilleryTowerAttackComponent::AlternativeModeIndexById(const std::string& modeId) const {
    for (std::size_t i = 0; i < _alternativeModes.size(); ++i) {
        if (_alternativeModes[i].ModeId() == modeId) {
            return static_cast<int>(i);
        }
    }
    return kNoMode;
}

const ArtilleryModeSettings* ArtilleryTowerAttackComponent::GetAlternativeModeById(const std::string& modeId) const {
    return ModeAt(AlternativeModeIndexById(modeId));
}

// With limits 3 and 1, attacks 1 to 3 see counts 0, 1 and 2 and stay on the default; attack 4 sees
// 3 and takes the alternative; attack 5 finds the alternative count at 1, resets both and is a
// default attack again. This only reads or resets the counts; PerformAttack raises them.
void ArtilleryTowerAttackComponent::UpdateCurrentMode() {
    if (!_alternativeModeId.empty() && _salvoCount >= _salvoCountBeforeAlternativeMode &&
        _alternativeSalvoCount < _salvoCountWithAlternativeMode) {
        const int alternative = AlternativeModeIndexById(_alternativeModeId);
        if (alternative != kNoMode) {
            _currentModeIndex = alternative;
            return;
        }
    }
    // Also reached when the alternative limit is 0 or less, which keeps every attack on the
    // default mode.
    if (_alternativeSalvoCount >= _salvoCountWithAlternativeMode) {
        _salvoCount = 0;
        _alternativeSalvoCount = 0;
    }
    _currentModeIndex = kDefaultMode;
}

// Finished salvos stay in the list until this runs, so the handles stopped here may belong to
// routines that have already ended.
void ArtilleryTowerAttackComponent::StopAllSalvoCoroutines() {
    const Engine::Ref<ArtilleryTowerAttackComponent> self(this);
    for (Engine::Coroutine& salvo : _salvoCoroutines) {
        Core::Extensions::BehaviourExtensions::StopCoroutineSafe(self, salvo);
    }
    _salvoCoroutines.clear();
}

void ArtilleryTowerAttackComponent::PerformAttack() {
    UpdateCurrentMode();
    StopAllSalvoCoroutines();
    // Kept in a local so that all salvos, and the count raised below, belong to the same mode even
    // if code run by a first shell changes the member.
    const int modeIndex = _currentModeIndex;
    if (const FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder()) {
        // A copy: a salvo's first shell leaves inside StartCoroutine and must not see the list change.
        const FindEnemyComponents::ATowerFindEnemyComponent::Targets targets = finder->CurrentTargets();
        for (const Engine::Ref<ABattleObject>& target : targets) {
            _salvoCoroutines.push_back(StartCoroutine(PerformSalvoForTargetCoroutine(target, modeIndex)));
        }
    }
    // Counts attacks, not targets: three targets still add 1, and an attack that found no target
    // counts too.
    if (modeIndex == kDefaultMode) {
        ++_salvoCount;
    } else {
        ++_alternativeSalvoCount;
    }
}

// The target handle is taken by value because the coroutine outlives the caller's list; a
// reference would dangle after the first wait.
Engine::Routine ArtilleryTowerAttackComponent::PerformSalvoForTargetCoroutine(Engine::Ref<ABattleObject> target,
                                                                              int modeIndex) {
    const ArtilleryModeSettings* mode = ModeAt(modeIndex);
    if (!target || !mode) {
        co_return;
    }
    // Aimed once: the remaining shells land around this point even when the target moves or dies.
    const Engine::Vector3 aim = CalculateTargetPosition(target, *mode);
    // The shell count is read once; 0 or less fires nothing.
    const int shells = mode->ShellsPerSalvo();
    for (int shell = 0; shell < shells; ++shell) {
        // Looked up afresh for every shell, since a pointer from before the wait might no longer
        // be valid. The spawn position is also read anew, so only the aim stays fixed.
        mode = ModeAt(modeIndex);
        if (!mode) {
            co_return;
        }
        CreateShell(SpawnTransform().position(), ApplyMissRadius(aim, mode->MissRadius()), *mode);
        // No wait follows the last shell: 3 shells at 0.1 s wait twice, and the routine ends with
        // the third.
        if (shell < shells - 1) {
            co_await Engine::WaitForSeconds{mode->TimeBetweenShells()};
        }
    }
}

// Uses the same final speed calculation as CreateShell, so the lead is worked out for the speed
// the shell is given. The 1 unit lift is not added when the target is absent.
Engine::Vector3 ArtilleryTowerAttackComponent::CalculateTargetPosition(const Engine::Ref<ABattleObject>& target,
                                                                       const ArtilleryModeSettings& mode) const {
    const Engine::Vector3 from = SpawnTransform().position();
    const ABattleObject* object = target.TryGet();
    if (!object) {
        return from;
    }
    return Bullets::Components::TargetPrediction::AimPosition(*object, from, GetFinalSpeed(mode.BulletSpeed()),
                                                                    _usePositionPredictorIfPossible) +
           Engine::Vector3::up();
}

Engine::Vector3 ArtilleryTowerAttackComponent::ApplyMissRadius(Engine::Vector3 targetPosition, float missRadius) {
    // Written as a negated test so that NaN also returns the point unchanged; the second test
    // catches infinity.
    if (!(missRadius > 0.0f) || !std::isfinite(missRadius)) {
        return targetPosition;
    }
    // The circle's y becomes world z and the height is untouched: radius 5 with the point (0.6,
    // -0.4) shifts the impact by (3, 0, -2).
    const Engine::Vector2 point = Engine::Random::insideUnitCircle();
    return targetPosition + Engine::Vector3(point.x * missRadius, 0.0f, point.y * missRadius);
}

void ArtilleryTowerAttackComponent::CreateShell(Engine::Vector3 spawnPosition, Engine::Vector3 targetPosition,
                                                const ArtilleryModeSettings& mode) {
    const Tower* tower = OwnerTower();
    if (!tower || !mode.ShellPrefab()) {
        return;
    }
    Engine::Vector3 direction = targetPosition - spawnPosition;
    // Flattened so that the shell and the attack effect face along the ground whatever the height
    // difference.
    direction.y = 0.0f;
    // Negated so that NaN falls back to forward too. A target 0.005 units away gives 0.000025,
    // below the limit, and is also fired forward.
    if (!(direction.x * direction.x + direction.z * direction.z >= kMinAttackDirectionSqr)) {
        direction = Engine::Vector3::forward();
    }
    Engine::Transform* container = BulletsContainer();
    auto* shell = Engine::Instantiate(mode.ShellPrefab(), spawnPosition,
                                      Engine::Quaternion::LookRotation(direction.normalized()), container);
    if (!shell) {
        return;
    }
    // Rolled per shell, so shells of one salvo can differ in damage and in being critical.
    const DamageRoll roll = RollFinalDamage(mode.Damage());
    const float speed = GetFinalSpeed(mode.BulletSpeed());
    shell->Initialize(targetPosition, roll.damage, tower->Team(), speed, mode.ExplosionRadius(),
                      mode.SpawnAreaOnDestroyPrefab(), mode.SpawnBotOnExplosionPrefab(), mode.AreaEffectLifeTime(),
                      container, _arcsDuringFlightCount);
    // Mode effects go on first, then those of the tower's stats, both chosen by the same shot
    // number.
    shell->AddEffects(mode.GetDamageContinuousEffects(ShotNumber()));
    if (const TowerStatsComponent* stats = StatsComponent()) {
        shell->AddEffects(stats->GetAllEffects(ShotNumber()));
    }
    shell->MarkAsTowerShot(roll.critical);
    // Reached only once a shell exists, so failed spawns are not counted.
    TowerShotCounters::Current().CountShot();
    PlayAttackEffect(direction);
}

} // namespace Features::Towers::Components::AttackComponents
