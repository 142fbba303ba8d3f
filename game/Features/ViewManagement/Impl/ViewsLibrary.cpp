/*
 * Answers lookups by view type from a map built on demand. Both public lookups go through Find,
 * which builds the map when needed and throws for an unknown key; one returns the inert view, the
 * other the prefab of the same entry. BuildDictionary makes those entries from _views.
 */
#include "Features/ViewManagement/Impl/ViewsLibrary.h"

#include "engine/Assets/FieldList.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Injection/TypeName.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::ViewManagement::Impl {

using Features::ViewManagement::ABaseViewComponent;
using Features::ViewManagement::IViewComponent;

Engine::Ref<ABaseViewComponent> ViewsLibrary::GetPrefabForView(std::type_index viewType) {
    return Find(viewType).view;
}

// The reference points into the map, so it lasts only until the map is rebuilt.
const ViewsLibrary::ViewTemplate& ViewsLibrary::GetTemplateForView(std::type_index viewType) {
    return Find(viewType).prefab;
}

const ViewsLibrary::Entry& ViewsLibrary::Find(std::type_index viewType) {
    // Built once per runtime: the inert copies die with the runtime that holds them.
    const bool copiesGone = _templateHolder.IsSet() && !_templateHolder;
    // A holder that was never set, as with an empty _views, does not count as gone, so an empty
    // map is not rebuilt on each lookup.
    if (!_viewDictionary || copiesGone) {
        BuildDictionary();
    }
    const auto found = _viewDictionary->find(viewType);
    if (found == _viewDictionary->end()) {
        throw Engine::InvalidOperationError("No prefab defined for view type: " +
                                            Engine::SimpleTypeName(Engine::ReadableTypeName(viewType)));
    }
    return found->second;
}

void ViewsLibrary::BuildDictionary() {
    _viewDictionary.emplace();
    _templateHolder.Reset();
    if (_views.empty()) {
        return;
    }
    Engine::GameObject* holder = Engine::GameObject::Create("ViewTemplates");
    // Deactivated before the first copy is made beneath it; under an active holder the copies
    // would wake.
    holder->SetActive(false);
    Engine::SceneManager::DontDestroyOnLoad(*holder);
    _templateHolder = holder;
    for (const ViewTemplate& prefab : _views) {
        if (!prefab) {
            Engine::Log::Warning("ViewsLibrary: skipping an empty view template entry");
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(prefab.Get(), &holder->transform());
        auto* view = copy ? copy->GetComponent<ABaseViewComponent>() : nullptr;
        if (!view) {
            Engine::Log::Warning("ViewsLibrary: template " + prefab.Get().path() + " has no view on its root");
            Engine::Object::Destroy(copy);
            continue;
        }
        const Entry entry{prefab, Engine::Ref<ABaseViewComponent>(view)};
        // A later template wins a shared key, IViewComponent itself included.
        (*_viewDictionary)[std::type_index(typeid(*view))] = entry;
        // With templates of classes A and B, in that order, sharing a marker, the marker and
        // IViewComponent lead to B, while A is still found by its own class.
        for (const std::type_index& key : view->ViewInterfaces()) {
            (*_viewDictionary)[key] = entry;
        }
        (*_viewDictionary)[std::type_index(typeid(IViewComponent))] = entry;
    }
}

void ViewsLibrary::Describe(Engine::FieldList<ViewsLibrary>& fields) {
    fields.Field("_views", &ViewsLibrary::_views);
}

} // namespace Features::ViewManagement::Impl
