#pragma once
#include "Features/UI/Popups/InMenuSettings/Views/IInMenuSettingsPopupView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::UI::Popups::InMenuSettings::Views::Impl {

/// The menu's settings popup: its close button closes it. It neither pauses nor publishes, and
/// its info button is authored but has no behaviour.
class InMenuSettingsPopupView final : public Features::ViewManagement::ABaseViewComponent,
                                      public IInMenuSettingsPopupView {
  public:
    /// Takes no arguments.
    void SetData(const Features::ViewManagement::ViewArguments&) override {}
    std::vector<std::type_index> ViewInterfaces() const override {
        return ViewInterfacesOf<IInMenuSettingsPopupView>();
    }

    static void Describe(Engine::FieldList<InMenuSettingsPopupView>& fields) {
        fields.Inherit<ABaseViewComponent>().Field("_infoButton", &InMenuSettingsPopupView::_infoButton);
    }

  private:
    Engine::Ref<Engine::Button> _infoButton;
};

} // namespace Features::UI::Popups::InMenuSettings::Views::Impl
