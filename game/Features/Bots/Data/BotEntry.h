/*
 * Pairs a bot id with its template as one row of the bot library, read-only once built except
 * through the described fields.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bots::Data {

/// One named bot template of the bot library.
class BotEntry {
public:
    BotEntry() = default;
    BotEntry(std::string botId, Engine::PrefabRef<MainComponents::ABot> botPrefab)
        : _botId(std::move(botId)), _botPrefab(std::move(botPrefab)) {}

    const std::string& BotId() const { return _botId; }
    const Engine::PrefabRef<MainComponents::ABot>& BotPrefab() const { return _botPrefab; }

    // Defined in BotLibrary.cpp, where ABot is a complete type; this header only forward-declares
    // it.
    static void Describe(Engine::FieldList<BotEntry>& fields);

private:
    std::string _botId;
    Engine::PrefabRef<MainComponents::ABot> _botPrefab;
};

} // namespace Features::Bots::Data
