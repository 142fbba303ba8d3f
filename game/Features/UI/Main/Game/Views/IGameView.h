#pragma once
#include "Features/ViewManagement/IViewComponent.h"

namespace Features::UI::Main::Game::Views {

/// Marks the battle display as a lookup key of the views library besides its class.
class IGameView : public virtual Features::ViewManagement::IViewComponent {};

} // namespace Features::UI::Main::Game::Views
