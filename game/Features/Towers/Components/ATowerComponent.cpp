/*
 * Ties the exchangeable part of a tower to its tower and passes taps on to the animations, the
 * attack and the tower. Initialize stores the references that ReportClick later reads, and Dispose
 * clears them, so a tap after that does nothing. The enemy finder belongs to the tower and is
 * asked for there.
 */
#include "Features/Towers/Components/ATowerComponent.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Features/Towers/Components/AnimationsComponents/ATowerAnimationsComponent.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::Towers::Components {

void ATowerComponent::Initialize(Components::Tower& tower, Engine::Transform* bulletsContainer,
                                 Engine::Ref<Engine::Sprite> towerImage, bool isUpgrade) {
    _bulletsContainer = bulletsContainer;
    _tower = &tower;
    _towerFace = GetComponentInChildren<Faces::TowerFace>();
    _animationsComponent = GetComponent<ATowerAnimationsComponent>();
    _attackComponent = GetComponent<ATowerAttackComponent>();
    // The attack works out its first cooldown from the tower's stats, which it reaches through
    // this component. _tower must therefore be stored by now, or the cooldown would be the bare
    // base value.
    if (ATowerAttackComponent* attack = _attackComponent.TryGet()) {
        attack->Initialize();
    } else {
        Engine::Log::Warning("ATowerComponent: '" + gameObject().name() +
                             "' has no attack component; it will not fire");
    }
    Core::Services::Utils::RenderOrderUtil::SetSortingOrderForAllRenderers(
        transform(), Core::Data::Constants::SortingOrder::Towers, true);
    // Without a new sprite the renderer keeps the one it already has.
    if (Engine::SpriteRenderer* image = _towerImage.TryGet(); image && towerImage) {
        image->SetSprite(towerImage);
    }
    if (ATowerAnimationsComponent* animations = _animationsComponent.TryGet()) {
        if (isUpgrade) {
            animations->PlayUpgradeTowerAnimation();
        } else {
            animations->PlaySpawnTowerAnimation();
        }
    }
}

void ATowerComponent::ReportClick() {
    if (ATowerAnimationsComponent* animations = _animationsComponent.TryGet()) {
        animations->PlayClickAnimation();
    }
    Components::Tower* tower = _tower.TryGet();
    ATowerAttackComponent* attack = _attackComponent.TryGet();
    // Also a tower that refuses the ingredient (it has one) holds its fire: the game stands
    // paused for the placement, and a volley then would be a shot taken while paused.
    if (attack && tower && !tower->IsIngredientPlacementRunning()) {
        const GameLevel::Data::GameSettings* settings = tower->GameSettings().TryGet();
        // Missing settings only cost the shot; the tap is still reported to the tower below.
        if (!settings) {
            Engine::Log::Warning("ATowerComponent: the tower has no game settings; a tap does not fire");
        } else if (settings->EnableTowerTapToFire()) {
            attack->AttackByClick();
        }
    }
    if (tower) {
        tower->ReportClick();
    }
}

void ATowerComponent::Dispose() {
    _bulletsContainer.Reset();
    _attackComponent.Reset();
    _animationsComponent.Reset();
    // With _tower cleared, IsInitialized() turns false and the attack component's lookups of
    // tower, finder and stats give nullptr, which stops its volleys.
    _tower.Reset();
}

// Read through the tower on each call instead of being cached, so Dispose has no finder reference
// to drop.
Engine::Ref<ATowerComponent::ATowerFindEnemyComponent> ATowerComponent::FindEnemyComponent() const {
    const Components::Tower* tower = _tower.TryGet();
    return tower ? tower->FindEnemyComponent() : Engine::Ref<ATowerFindEnemyComponent>();
}

bool ATowerComponent::HasFindEnemyComponent() const {
    // False covers both a missing tower and a tower without a finder.
    return static_cast<bool>(FindEnemyComponent());
}

} // namespace Features::Towers::Components
