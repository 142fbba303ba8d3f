/*
 * Builds and fills the entries of an unlocked-items list. CreateViews makes the entries and passes
 * each item's name and visual prefab to SetData, which writes the text and puts a copy of the
 * visual under the entry's own container. Both popups that list items go through CreateViews.
 */
#include "Features/UI/Popups/Win/Components/UnlockItemViewComponent.h"

#include "Features/GameCore/Data/UnlockItemViewDto.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Log.h"
#include "engine/UI/Text.h"

namespace Features::UI::Popups::Win::Components {

std::string UnlockItemViewComponent::ShownName() const {
    const Engine::Text* nameText = _itemNameText.TryGet();
    return nameText ? nameText->text() : std::string();
}

void UnlockItemViewComponent::SetData(const std::string& itemName, const Engine::Ref<Engine::Prefab>& itemViewPrefab) {
    if (Engine::Text* nameText = _itemNameText.TryGet()) {
        nameText->SetText(itemName);
    } else {
        // A missing text is logged but does not end the call, so the visual is still placed.
        Engine::Log::Error("UnlockItemViewComponent: item view '" + gameObject().name() + "' has no name text");
    }
    Engine::Transform* container = _visualObjectContainer.TryGet();
    if (!container || !itemViewPrefab) {
        return;
    }
    // Each call adds one visual and leaves an earlier one in place; CreateViews calls SetData once
    // per fresh entry.
    Engine::GameObject* visual = Engine::Instantiate(*itemViewPrefab, container);
    // The copy can bring a position and rotation authored in its prefab, so both are reset to line
    // it up with the container. The scale is left alone.
    visual->transform().SetLocalPosition(Engine::Vector3::zero());
    visual->transform().SetLocalRotation(Engine::Quaternion::identity());
}

void UnlockItemViewComponent::CreateViews(const Engine::PrefabRef<UnlockItemViewComponent>& prefab,
                                          Engine::Transform& container,
                                          const std::vector<GameCore::Data::UnlockItemViewDto>& items) {
    for (const GameCore::Data::UnlockItemViewDto& item : items) {
        Engine::Instantiate(prefab, &container)->SetData(item.ItemName(), item.ItemViewPrefab());
    }
}

void UnlockItemViewComponent::Describe(Engine::FieldList<UnlockItemViewComponent>& fields) {
    fields.Field("_visualObjectContainer", &UnlockItemViewComponent::_visualObjectContainer)
        .Field("_itemNameText", &UnlockItemViewComponent::_itemNameText);
}

} // namespace Features::UI::Popups::Win::Components
