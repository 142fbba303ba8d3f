/*
 * Registers the component classes of the menu and the battle display with the engine's
 * ClassRegistry, each paired with the string it is known by. It is one straight run of calls with
 * no condition and no result.
 */
#include "Features/UI/Main/MainViewClasses.h"

#include "Core/Services/Text/TextMask.h"
#include "Features/UI/Main/Game/Components/ButtonWithTimerComponent.h"
#include "Features/UI/Main/Game/Components/CurrencyButtonUi.h"
#include "Features/UI/Main/Game/Components/CurrencyUi.h"
#include "Features/UI/Main/Game/Components/ExperienceViewComponent.h"
#include "Features/UI/Main/Game/Components/WaveViewComponent.h"
#include "Features/UI/Main/Game/Views/Impl/GameView.h"
#include "Features/UI/Main/Menu/Components/LevelMarker.h"
#include "Features/UI/Main/Menu/Components/LocationProgressSlider.h"
#include "Features/UI/Main/Menu/Components/LocationUiComponent.h"
#include "Features/UI/Main/Menu/Views/Impl/MenuView.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::UI::Main {

// A new component class of these displays needs its own line here.
void RegisterMainViewClasses() {
    using Engine::ClassRegistry;
    // The string is written out by hand and is not derived from the type, so renaming a C++ class
    // leaves its registered name as it was. Content that uses the old string depends on that.
    ClassRegistry::Register<Core::Services::Text::TextMask>("TextMask");
    ClassRegistry::Register<Game::Views::Impl::GameView>("GameView");
    ClassRegistry::Register<Game::Components::ExperienceViewComponent>("ExperienceViewComponent");
    ClassRegistry::Register<Game::Components::WaveViewComponent>("WaveViewComponent");
    ClassRegistry::Register<Game::Components::ButtonWithTimerComponent>("ButtonWithTimerComponent");
    ClassRegistry::Register<Game::Components::CurrencyUi>("CurrencyUi");
    ClassRegistry::Register<Game::Components::CurrencyButtonUi>("CurrencyButtonUi");
    ClassRegistry::Register<Menu::Views::Impl::MenuView>("MenuView");
    ClassRegistry::Register<Menu::Components::LocationProgressSlider>("LocationProgressSlider");
    ClassRegistry::Register<Menu::Components::LevelMarker>("LevelMarker");
    // This class adds no fields or behaviour to its base; the entry just makes the marker's name
    // known.
    ClassRegistry::Register<Menu::Components::LocationUiComponent>("LocationUiComponent");
}

} // namespace Features::UI::Main
