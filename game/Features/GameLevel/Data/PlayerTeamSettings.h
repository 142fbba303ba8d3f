#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::GameLevel::Data {

/// One kind of the player's own bots and how many of it one team call places.
class PlayerTeamSettings {
  public:
    PlayerTeamSettings() = default;
    PlayerTeamSettings(Engine::PrefabRef<Bots::MainComponents::ABot> botPrefab, int count)
        : _botPrefab(std::move(botPrefab)), _count(count) {}

    const Engine::PrefabRef<Bots::MainComponents::ABot>& BotPrefab() const { return _botPrefab; }
    int Count() const { return _count; }

    static void Describe(Engine::FieldList<PlayerTeamSettings>& fields);

  private:
    Engine::PrefabRef<Bots::MainComponents::ABot> _botPrefab;
    int _count = 0;
};

} // namespace Features::GameLevel::Data
