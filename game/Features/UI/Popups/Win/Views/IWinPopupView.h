#pragma once
#include "Features/ViewManagement/IViewComponent.h"

namespace Features::UI::Popups::Win::Views {

/// Marks the view as a lookup key of the views library besides its class.
class IWinPopupView : public virtual Features::ViewManagement::IViewComponent {};

} // namespace Features::UI::Popups::Win::Views
