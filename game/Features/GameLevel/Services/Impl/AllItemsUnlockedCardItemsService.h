#pragma once
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Services/IInGameCardItemsService.h"
#include "engine/Objects/Ref.h"

#include <string>
#include <vector>

namespace Features::GameLevel::Services::Impl {

/// Card items while the player's unlocks are not kept: every tower and ingredient type of the
/// game settings counts as unlocked, and each is new on cards until it was first offered.
class AllItemsUnlockedCardItemsService final : public IInGameCardItemsService {
  public:
    /// A missing settings asset is an ArgumentNullError naming "gameSettings".
    explicit AllItemsUnlockedCardItemsService(Engine::Ref<Data::GameSettings> gameSettings);

    /// The id names a type of either collection.
    bool IsItemUnlocked(const std::string& itemStringId) const override;
    bool NeedToShowInAsNewInCards(const std::string& itemStringId) const override;
    void ReportItemsCardShown(const std::string& itemStringId) override;

  private:
    bool WasShown(const std::string& itemStringId) const;

    Engine::Ref<Data::GameSettings> _gameSettings;
    std::vector<std::string> _shownItems;
};

} // namespace Features::GameLevel::Services::Impl
