#pragma once

namespace Features::UI::Popups::Unlock::Views {

/// The unlock popup's marker. Unlike the other popups' markers it is not a view interface, so
/// the views library finds the popup by its class only.
class IUnlockPopupView {
  public:
    virtual ~IUnlockPopupView() = default;
};

} // namespace Features::UI::Popups::Unlock::Views
