#pragma once
#include "Features/ViewManagement/IViewComponent.h"

namespace Features::UI::Main::Menu::Views {

/// Marks the menu as a lookup key of the views library besides its class.
class IMenuView : public virtual Features::ViewManagement::IViewComponent {};

} // namespace Features::UI::Main::Menu::Views
