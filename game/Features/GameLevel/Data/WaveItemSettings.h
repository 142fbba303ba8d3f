#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

#include <string>

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::GameLevel::Data {

/// One kind of bot in a wave: how many of the template the wave places, each after a delay.
class WaveItemSettings {
  public:
    WaveItemSettings() = default;
    WaveItemSettings(Engine::PrefabRef<Bots::MainComponents::ABot> botPrefab, int maxBotCountToSpawn, float spawnDelay)
        : _botPrefab(std::move(botPrefab)), _maxBotCountToSpawn(maxBotCountToSpawn), _spawnDelay(spawnDelay) {}

    const Engine::PrefabRef<Bots::MainComponents::ABot>& BotPrefab() const { return _botPrefab; }
    int MaxBotCountToSpawn() const { return _maxBotCountToSpawn; }
    /// Seconds of game time before each bot of the item.
    float SpawnDelay() const { return _spawnDelay; }

    static void Describe(Engine::FieldList<WaveItemSettings>& fields);

  private:
    std::string _botSelector; // an editor's picker of a bot id; the game never reads it
    Engine::PrefabRef<Bots::MainComponents::ABot> _botPrefab;
    int _maxBotCountToSpawn = 0;
    float _spawnDelay = 0.0f;
};

} // namespace Features::GameLevel::Data
