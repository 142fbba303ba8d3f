#pragma once
// The authored list of view templates and the lookup of a template by view type.
//
// On the first lookup every template is registered under its view's class, under each marker
// interface the view declares (ViewInterfaces) and under IViewComponent; a later template
// overwrites an earlier one under a shared key. The map is built once: a later change to the
// list has no effect.
//
// A prefab holds no live objects, yet the lookup must read a template's view (its class and
// layer). So the library builds, once, an inert copy of each template under a hidden,
// inactive holder in the persistent scene: never active, those copies never wake, and
// "active only" queries never see them. The factory creates views from the prefabs, not
// from these copies. If the holder is gone (a new runtime), the map is built again.
#include "Features/ViewManagement/IViewsLibrary.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Injection/TypeList.h"
#include "engine/Objects/GameObject.h"

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::ViewManagement::Impl {

class ViewsLibrary final : public Engine::ScriptableObject, public IViewsLibrary {
  public:
    using Interfaces = Engine::TypeList<IViewsLibrary>;
    using ViewTemplate = Engine::PrefabRef<Features::ViewManagement::ABaseViewComponent>;

    Engine::Ref<Features::ViewManagement::ABaseViewComponent> GetPrefabForView(std::type_index viewType) override;

    /// The template behind a lookup key, for creating the view; throws like GetPrefabForView.
    const ViewTemplate& GetTemplateForView(std::type_index viewType);

    /// For libraries built in code (tests); assets author _views.
    void SetViews(std::vector<ViewTemplate> views) { _views = std::move(views); }
    const std::vector<ViewTemplate>& views() const { return _views; }

    /// Authored: _views (prefabs whose root carries a view).
    static void Describe(Engine::FieldList<ViewsLibrary>& fields);

  private:
    struct Entry {
        ViewTemplate prefab;
        Engine::Ref<Features::ViewManagement::ABaseViewComponent> view;
    };

    const Entry& Find(std::type_index viewType);
    void BuildDictionary();

    std::vector<ViewTemplate> _views;
    std::optional<std::unordered_map<std::type_index, Entry>> _viewDictionary;
    Engine::Ref<Engine::GameObject> _templateHolder;
};

} // namespace Features::ViewManagement::Impl
