#pragma once
#include <string_view>

namespace Core::Data::Constants {

/// Scene names and the asset paths the engine reports for them: the scene files live in the
/// asset folder's Scenes/ and their paths are "Assets/Scenes/<name>.scene".
namespace Scenes {
inline constexpr std::string_view Bootstrap = "Bootstrap";
inline constexpr std::string_view BootstrapPath = "Assets/Scenes/Bootstrap.scene";
inline constexpr std::string_view GameScene = "Game";
inline constexpr std::string_view GameScenePath = "Assets/Scenes/Game.scene";
inline constexpr std::string_view LevelScene = "Level";
inline constexpr std::string_view LevelScenePath = "Assets/Scenes/Level.scene";
} // namespace Scenes

/// Base draw orders of each kind of scene object; a greater value draws on top.
namespace SortingOrder {
inline constexpr int Default = 0;
inline constexpr int Towers = 1000;
inline constexpr int Ingredients = 1100;
inline constexpr int Bullets = 1200;
inline constexpr int Particles = 1500;
inline constexpr int InSceneUI = 1700;
inline constexpr int UI = 2000;
inline constexpr int SelectedTowers = 3000;
} // namespace SortingOrder

} // namespace Core::Data::Constants
