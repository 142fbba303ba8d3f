#pragma once
// The battle display's settings popup: back to the menu or restart, or close and play on.
// The battle stands still while it exists ("InGameSettingsPopupView" pause, taken on its first
// frame together with its button listeners, released when it is destroyed).
#include "Features/UI/Popups/InGameSettings/Views/IInGameSettingsPopupView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::UI::Popups::InGameSettings::Views::Impl {

class InGameSettingsPopupView final : public Features::ViewManagement::ABaseViewComponent,
                                      public IInGameSettingsPopupView {
  public:
    static constexpr const char* PauseReason = "InGameSettingsPopupView";

    /// Takes no arguments.
    void SetData(const Features::ViewManagement::ViewArguments&) override {}
    std::vector<std::type_index> ViewInterfaces() const override {
        return ViewInterfacesOf<IInGameSettingsPopupView>();
    }

    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<InGameSettingsPopupView>& fields);

  private:
    void OnBackToMenuButtonClicked();
    void OnRestartButtonClicked();

    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _backToMenuButton;
};

} // namespace Features::UI::Popups::InGameSettings::Views::Impl
