/*
 * Looks up bot templates by id with a plain walk over the authored list, and describes the fields
 * of both the library and its entries. Nothing is cached or indexed, so a replaced list takes
 * effect at the next call.
 */
#include "Features/Bots/Data/BotLibrary.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bots::Data {

void BotEntry::Describe(Engine::FieldList<BotEntry>& fields) {
    fields.Field("_botId", &BotEntry::_botId).Field("_botPrefab", &BotEntry::_botPrefab);
}

Engine::PrefabRef<MainComponents::ABot> BotLibrary::GetBotPrefab(const std::string& botId) const {
    for (const BotEntry& entry : _botEntries) {
        if (entry.BotId() == botId) {
            return entry.BotPrefab();
        }
    }
    return {};
}

std::vector<std::string> BotLibrary::GetAllBotIds() const {
    std::vector<std::string> ids;
    ids.reserve(_botEntries.size());
    for (const BotEntry& entry : _botEntries) {
        // Duplicate ids are kept: two entries named alike appear twice here, though GetBotPrefab
        // only ever returns the first one's template.
        ids.push_back(entry.BotId());
    }
    return ids;
}

void BotLibrary::Describe(Engine::FieldList<BotLibrary>& fields) {
    fields.Field("_botEntries", &BotLibrary::_botEntries);
}

} // namespace Features::Bots::Data
