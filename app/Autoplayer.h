#pragma once
// The built-in player of --autoplay: once the game scene is up it starts the battles itself,
// one level after another (the next level after a win, the same one after a loss), and records
// each battle for the run summary. A plain policy: the same seed plays the same game.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleRecorder.h"
#include "engine/Math/RandomGenerator.h"
#include "engine/Objects/GameObject.h"

namespace App {

class Autoplayer {
public:
    /// The policy draws from its own generator, so it never shifts the game's own draws.
    Autoplayer(int levels, std::int32_t seed) : _levels(levels), _choices(seed) {}
    /// Called after every frame.
    void AfterFrame();
    /// True once every asked-for battle has ended.
    bool Finished() const { return _battlesStarted >= _levels && (!_current || _current->IsOver()); }
    nlohmann::ordered_json Battles() const;

private:
    bool StartBattle();
    void EndBattle();

    int _levels;
    int _battlesStarted = 0;
    int _nextLevelIndex = 0;
    std::unique_ptr<BattleRecorder> _current;
    Engine::Ref<Engine::GameObject> _currentLevel;
    std::vector<nlohmann::ordered_json> _finished;
    Engine::RandomGenerator _choices;
};

} // namespace App
