#pragma once
#include <string>

#include "engine/Assets/Prefab.h"
#include "engine/Objects/Ref.h"

namespace Features::GameCore::Data {

/// One unlocked item as the win and unlock popups show it.
class UnlockItemViewDto {
  public:
    UnlockItemViewDto(std::string itemName, std::string itemStringId, Engine::Ref<Engine::Prefab> itemViewPrefab)
        : _itemName(std::move(itemName)), _itemStringId(std::move(itemStringId)), _itemViewPrefab(itemViewPrefab) {}

    static UnlockItemViewDto Build(std::string itemName, std::string itemStringId, Engine::Ref<Engine::Prefab> itemViewPrefab) {
        return UnlockItemViewDto(std::move(itemName), std::move(itemStringId), itemViewPrefab);
    }

    const std::string& ItemName() const { return _itemName; }
    const std::string& ItemStringId() const { return _itemStringId; }
    /// May be unset or destroyed: test before use.
    const Engine::Ref<Engine::Prefab>& ItemViewPrefab() const { return _itemViewPrefab; }

  private:
    std::string _itemName;
    std::string _itemStringId;
    Engine::Ref<Engine::Prefab> _itemViewPrefab;
};

} // namespace Features::GameCore::Data
