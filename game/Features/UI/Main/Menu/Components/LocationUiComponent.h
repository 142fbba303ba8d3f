#pragma once
#include "engine/Objects/Behaviour.h"

namespace Features::UI::Main::Menu::Components {

/// Marks the menu's location area in templates; it has no behaviour.
class LocationUiComponent final : public Engine::Behaviour {};

} // namespace Features::UI::Main::Menu::Components
