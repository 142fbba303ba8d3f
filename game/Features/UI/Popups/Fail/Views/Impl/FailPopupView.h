#pragma once
// Shown when a level is lost: back to the menu or restart. Holds the "FailPopupView" pause
// from its first frame; the back-to-menu button releases it at once (the menu runs while the
// popup still closes), otherwise it goes when the popup is destroyed.
#include "Features/UI/Popups/Fail/Views/IFailPopupView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::UI::Popups::Fail::Views::Impl {

class FailPopupView final : public Features::ViewManagement::ABaseViewComponent, public IFailPopupView {
  public:
    static constexpr const char* PauseReason = "FailPopupView";

    /// Takes no arguments.
    void SetData(const Features::ViewManagement::ViewArguments&) override {}
    std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<IFailPopupView>(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<FailPopupView>& fields);

  private:
    void OnBackToMenuButtonClicked();
    void OnRestartButtonClicked();

    Engine::Ref<Engine::Button> _backToMenuButton;
    Engine::Ref<Engine::Button> _restartButton;
};

} // namespace Features::UI::Popups::Fail::Views::Impl
