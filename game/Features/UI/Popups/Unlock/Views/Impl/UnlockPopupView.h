#pragma once
// Shown shortly after a battle starts when items were newly unlocked; lists them and closes
// with the base close button only. Holds the "UnlockPopupView" pause from its first frame
// until it is destroyed.
#include "Features/UI/Popups/Unlock/Views/IUnlockPopupView.h"
#include "Features/UI/Popups/Win/Components/UnlockItemViewComponent.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

namespace Features::UI::Popups::Unlock::Views::Impl {

class UnlockPopupView final : public Features::ViewManagement::ABaseViewComponent, public IUnlockPopupView {
  public:
    static constexpr const char* PauseReason = "UnlockPopupView";

    /// args[0]: the unlocked items (std::vector<UnlockItemViewDto>). Anything else, an empty
    /// list or a missing template or container shows no items (and hides nothing).
    void SetData(const Features::ViewManagement::ViewArguments& args) override;

    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<UnlockPopupView>& fields);

  private:
    Engine::Ref<Engine::Transform> _unlockItemViewContainer;
    Engine::PrefabRef<Win::Components::UnlockItemViewComponent> _unlockItemViewPrefab;
};

} // namespace Features::UI::Popups::Unlock::Views::Impl
