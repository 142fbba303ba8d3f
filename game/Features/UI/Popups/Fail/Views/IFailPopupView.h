#pragma once
#include "Features/ViewManagement/IViewComponent.h"

namespace Features::UI::Popups::Fail::Views {

/// Marks the view as a lookup key of the views library besides its class.
class IFailPopupView : public virtual Features::ViewManagement::IViewComponent {};

} // namespace Features::UI::Popups::Fail::Views
