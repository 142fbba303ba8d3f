#pragma once
// Shown when a level is won: lists the items the win unlocked and takes the player back to the
// menu. Holds the "WinPopupView" pause from its first frame until it is destroyed, so time runs
// again only once its close animation is over (the menu is already open by then).
#include "Features/UI/Popups/Win/Components/UnlockItemViewComponent.h"
#include "Features/UI/Popups/Win/Views/IWinPopupView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

namespace Features::UI::Popups::Win::Views::Impl {

class WinPopupView final : public Features::ViewManagement::ABaseViewComponent, public IWinPopupView {
  public:
    static constexpr const char* PauseReason = "WinPopupView";

    /// args[0]: the unlocked items (std::vector<UnlockItemViewDto>). An empty list, or a
    /// missing item template or container, hides the items panel; other arguments show nothing.
    void SetData(const Features::ViewManagement::ViewArguments& args) override;
    std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<IWinPopupView>(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<WinPopupView>& fields);

  private:
    void OnBackToMenuButtonClicked();

    Engine::Ref<Engine::Button> _backToMenuButton;
    Engine::PrefabRef<Components::UnlockItemViewComponent> _unlockItemViewPrefab;
    Engine::Ref<Engine::Transform> _unlockItemViewContainer;
    Engine::Ref<Engine::Transform> _unlockItemsPanel;
};

} // namespace Features::UI::Popups::Win::Views::Impl
