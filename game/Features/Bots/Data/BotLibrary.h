#pragma once
#include <string>
#include <vector>

#include "Features/Bots/Data/BotEntry.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/ScriptableObject.h"

namespace Features::Bots::Data {

/// An authored list that names bot templates by string id, for pickers of bot ids.
class BotLibrary final : public Engine::ScriptableObject {
public:
    const std::vector<BotEntry>& BotEntries() const { return _botEntries; }
    /// The template of the first entry whose id equals `botId` exactly (case counts); unset
    /// when none does.
    Engine::PrefabRef<MainComponents::ABot> GetBotPrefab(const std::string& botId) const;
    /// Every entry's id, in list order.
    std::vector<std::string> GetAllBotIds() const;

    /// For libraries built in code; content lists the entries in the file.
    void SetBotEntries(std::vector<BotEntry> entries) { _botEntries = std::move(entries); }

    static void Describe(Engine::FieldList<BotLibrary>& fields);

private:
    std::vector<BotEntry> _botEntries;
};

} // namespace Features::Bots::Data
