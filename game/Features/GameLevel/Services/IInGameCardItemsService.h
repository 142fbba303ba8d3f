#pragma once
#include <string>

namespace Features::GameLevel::Services {

/// What card generation asks of the player's game items: which are unlocked, which still carry
/// the new badge on cards, and that an item was offered on a card (which clears its badge).
/// Item ids compare ignoring case.
class IInGameCardItemsService {
  public:
    virtual ~IInGameCardItemsService() = default;

    virtual bool IsItemUnlocked(const std::string& itemStringId) const = 0;
    virtual bool NeedToShowInAsNewInCards(const std::string& itemStringId) const = 0;
    virtual void ReportItemsCardShown(const std::string& itemStringId) = 0;
};

} // namespace Features::GameLevel::Services
