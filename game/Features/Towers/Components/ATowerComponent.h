#pragma once
// The visible, attacking part of a tower, exchanged whole on every upgrade. Its object also
// carries the attack component and the animations component; the face is a child. The tower
// base wires it once with Initialize and drops it with Dispose before destroying it: a disposed
// component that still gets a frame attacks no more, because its references are gone.
#include "Features/Bots/Shared/Team.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Features::Towers::Components {

class Tower;

namespace AttackComponents {
class ATowerAttackComponent;
}
namespace AnimationsComponents {
class ATowerAnimationsComponent;
}
namespace Faces {
class TowerFace;
}
namespace FindEnemyComponents {
class ATowerFindEnemyComponent;
}

class ATowerComponent : public Engine::Behaviour {
  public:
    using ATowerAttackComponent = AttackComponents::ATowerAttackComponent;
    using ATowerAnimationsComponent = AnimationsComponents::ATowerAnimationsComponent;
    using ATowerFindEnemyComponent = FindEnemyComponents::ATowerFindEnemyComponent;

    /// Stores the tower and the container, finds its parts, initialises the attack (which
    /// starts the first cooldown from the tower's stats), sorts its renderers at 1000 with depth
    /// offsets, shows the image and plays the spawn or upgrade animation.
    void Initialize(Components::Tower& tower, Engine::Transform* bulletsContainer,
                    Engine::Ref<Engine::Sprite> towerImage, bool isUpgrade);
    /// A tap: click animation, a tapped volley when tap-to-fire applies (not in ingredient
    /// placement), then the tower's own report.
    void ReportClick();
    /// Drops the references to the tower, the container, the attack and the animations.
    void Dispose();

    Engine::Ref<ATowerAttackComponent> AttackComponent() const { return _attackComponent; }
    Engine::Ref<ATowerAnimationsComponent> AnimationsComponent() const { return _animationsComponent; }
    Engine::Ref<Engine::Transform> BulletsContainer() const { return _bulletsContainer; }
    Engine::Ref<Components::Tower> Tower() const { return _tower; }
    Engine::Ref<Engine::Transform> IngredientContainerPosition() const { return _ingredientContainerPosition; }
    Engine::Ref<Faces::TowerFace> TowerFace() const { return _towerFace; }
    /// The owning tower's finder; unset before Initialize and after Dispose.
    Engine::Ref<ATowerFindEnemyComponent> FindEnemyComponent() const;
    bool HasFindEnemyComponent() const;
    bool HasAttackComponent() const { return static_cast<bool>(_attackComponent); }
    bool HasAnimationsComponent() const { return static_cast<bool>(_animationsComponent); }
    bool HasTowerFace() const { return static_cast<bool>(_towerFace); }
    /// Set once Initialize stored the tower (and again false after Dispose).
    bool IsInitialized() const { return _tower.IsSet(); }
    /// Always the player's team; the tower base's team is the one that counts.
    Bots::Shared::Team Team() const { return Bots::Shared::Team::PlayerTeam; }

    /// For components built in code; content sets these in the template.
    void SetTowerImage(Engine::Ref<Engine::SpriteRenderer> towerImage) { _towerImage = towerImage; }
    void SetIngredientContainerPosition(Engine::Ref<Engine::Transform> anchor) {
        _ingredientContainerPosition = anchor;
    }

    static void Describe(Engine::FieldList<ATowerComponent>& fields) {
        fields.Field("_towerImage", &ATowerComponent::_towerImage)
            .Field("_ingredientContainerPosition", &ATowerComponent::_ingredientContainerPosition);
    }

  protected:
    ATowerComponent() = default;

  private:
    Engine::Ref<Engine::SpriteRenderer> _towerImage;
    Engine::Ref<Engine::Transform> _ingredientContainerPosition;
    Engine::Ref<Engine::Transform> _bulletsContainer;
    Engine::Ref<Components::Tower> _tower;
    Engine::Ref<ATowerAttackComponent> _attackComponent;
    Engine::Ref<ATowerAnimationsComponent> _animationsComponent;
    Engine::Ref<Faces::TowerFace> _towerFace;
};

} // namespace Features::Towers::Components
