#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
class Transform;
} // namespace Engine

namespace Features::GameCore::Data {
class UnlockItemViewDto;
}

namespace Features::UI::Popups::Win::Components {

/// One unlocked item in the list of the win and unlock popups: its name and its visual.
class UnlockItemViewComponent final : public Engine::Behaviour {
  public:
    /// Shows the name; places a copy of the visual at the container's origin when both exist.
    void SetData(const std::string& itemName, const Engine::Ref<Engine::Prefab>& itemViewPrefab);
    /// The name the view shows; empty without its name text.
    std::string ShownName() const;

    /// One copy of `prefab` under `container` per item, in list order, each filled from its item.
    static void CreateViews(const Engine::PrefabRef<UnlockItemViewComponent>& prefab, Engine::Transform& container,
                            const std::vector<GameCore::Data::UnlockItemViewDto>& items);

    static void Describe(Engine::FieldList<UnlockItemViewComponent>& fields);

  private:
    Engine::Ref<Engine::Transform> _visualObjectContainer;
    Engine::Ref<Engine::Text> _itemNameText;
};

} // namespace Features::UI::Popups::Win::Components
