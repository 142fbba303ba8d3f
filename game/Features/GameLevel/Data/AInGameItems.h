#pragma once
#include "Features/GameLevel/Components/AInGameCardViewComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Objects/Ref.h"

#include <string>

namespace Features::GameLevel::Data {

using CardViewPrefab = Engine::PrefabRef<Components::AInGameCardViewComponent>;

/// What a tower type and an ingredient type share: the id that unlocks, saves, infos and cards
/// use, the display name, the card view used when a level has none, and the popup visuals.
class AInGameItems : public Engine::ScriptableObject {
  public:
    const std::string& ItemStringId() const { return _itemStringId; }
    const std::string& Name() const { return _name; }
    const CardViewPrefab& DefaultCardViewPrefab() const { return _defaultCardViewPrefab; }
    const Engine::Ref<Engine::Prefab>& WinPopupVisualObjectPrefab() const { return _winPopupVisualObjectPrefab; }
    /// Authored, but nothing reads it.
    const Engine::Ref<Engine::Prefab>& UnlockPopupVisualObjectPrefab() const { return _unlockPopupVisualObjectPrefab; }

    void SetItemStringId(std::string itemStringId) { _itemStringId = std::move(itemStringId); }
    void SetName(std::string name) { _name = std::move(name); }
    void SetDefaultCardViewPrefab(CardViewPrefab prefab) { _defaultCardViewPrefab = std::move(prefab); }

    static void Describe(Engine::FieldList<AInGameItems>& fields) {
        fields.Field("_itemStringId", &AInGameItems::_itemStringId)
            .Field("_name", &AInGameItems::_name)
            .Field("_defaultCardViewPrefab", &AInGameItems::_defaultCardViewPrefab)
            .Field("_winPopupVisualObjectPrefab", &AInGameItems::_winPopupVisualObjectPrefab)
            .Field("_unlockPopupVisualObjectPrefab", &AInGameItems::_unlockPopupVisualObjectPrefab);
    }

  protected:
    AInGameItems() = default;

  private:
    std::string _itemStringId;
    std::string _name;
    CardViewPrefab _defaultCardViewPrefab;
    Engine::Ref<Engine::Prefab> _winPopupVisualObjectPrefab;
    Engine::Ref<Engine::Prefab> _unlockPopupVisualObjectPrefab;
};

} // namespace Features::GameLevel::Data
