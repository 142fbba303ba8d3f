#pragma once
// The built-in player of --autoplay. It plays the game the way a player does: the game-scene
// flow starts battles (at once on a first launch, from the menu otherwise), and the player
// presses the buttons the menu and the popups offer — start a battle from the menu, go on to
// the menu after a win, restart after a loss — by publishing the same bus events those buttons
// publish. Each battle is recorded for the run summary from its first wave on. A plain policy:
// the same seed plays the same game.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleRecorder.h"
#include "engine/Math/RandomGenerator.h"

namespace App {

class Autoplayer {
public:
    /// The policy draws from its own generator, so it never shifts the game's own draws.
    Autoplayer(int levels, std::int32_t seed) : _levels(levels), _choices(seed) {}
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    /// Called after every frame.
    void AfterFrame();
    /// True once every asked-for battle has ended.
    bool Finished() const { return static_cast<int>(_finished.size()) >= _levels; }
    nlohmann::ordered_json Battles() const;

private:
    enum class Press { StartBattle, BackToMenuThenStart, Restart };

    bool Connect();
    void OnWaveStarted(Features::Events::GlobalEvents::WaveStartedEvent& e);
    void EndBattle();
    void PlanPress(Press press);
    void PressWhenDue();
    bool GameSceneIsIdle() const;

    int _levels;
    Engine::RandomGenerator _choices;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::unique_ptr<BattleRecorder> _current;
    std::vector<nlohmann::ordered_json> _finished;
    std::optional<Press> _press;
    double _pressAt = 0.0;
};

} // namespace App
