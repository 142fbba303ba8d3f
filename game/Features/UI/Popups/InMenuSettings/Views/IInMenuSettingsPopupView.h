#pragma once
#include "Features/ViewManagement/IViewComponent.h"

namespace Features::UI::Popups::InMenuSettings::Views {

/// Marks the view as a lookup key of the views library besides its class.
class IInMenuSettingsPopupView : public virtual Features::ViewManagement::IViewComponent {};

} // namespace Features::UI::Popups::InMenuSettings::Views
