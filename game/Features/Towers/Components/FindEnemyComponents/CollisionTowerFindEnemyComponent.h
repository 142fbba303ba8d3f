#pragma once
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Towers::Components::FindEnemyComponents {

/// The finder whose range is a trigger volume: its relay reports the battle objects that come
/// in and go out. The handlers are subscribed at creation and removed at destruction.
class CollisionTowerFindEnemyComponent final : public ATowerFindEnemyComponent {
  public:
    void OnAttackTriggerEnterTarget(ABattleObject& target) { EnterRange(target); }
    void OnAttackTriggerExitTarget(ABattleObject& target) { ExitRange(target); }

    /// For finders built in code, before Awake (content sets it in the template).
    void SetAttackCollisionHandle(Engine::Ref<Core::Components::Collisions::CollisionHandleComponent> handle) {
        _attackCollisionHandle = handle;
    }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<CollisionTowerFindEnemyComponent>& fields) {
        fields.Inherit<ATowerFindEnemyComponent>().Field("_attackCollisionHandle",
                                                         &CollisionTowerFindEnemyComponent::_attackCollisionHandle);
    }

  private:
    Engine::Ref<Core::Components::Collisions::CollisionHandleComponent> _attackCollisionHandle;
    // The relay the handlers went to, so that they leave the same one.
    Engine::Ref<Core::Components::Collisions::CollisionHandleComponent> _subscribedHandle;
};

} // namespace Features::Towers::Components::FindEnemyComponents
