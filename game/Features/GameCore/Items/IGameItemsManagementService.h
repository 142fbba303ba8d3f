#pragma once
#include <string>
#include <vector>

#include "Features/GameCore/Data/UnlockItemViewDto.h"

namespace Features::GameCore::Items {

/// The player's unlocked tower and ingredient types, each with two flags: still new on the
/// in-battle cards, and still to be shown in the unlock popup. Ids compare ignoring case.
/// Queries answer false until the list is loaded.
class IGameItemsManagementService {
  public:
    virtual ~IGameItemsManagementService() = default;

    virtual bool IsItemUnlocked(const std::string& itemStringId) const = 0;
    virtual bool NeedToShowInAsNewInCards(const std::string& itemStringId) const = 0;
    /// The saved list; on the first launch the settings' start lists instead (then saved).
    virtual void LoadUnlockedItems(bool isFirstLaunch) = 0;
    /// Fills `itemsToShow` (cleared first) with the items flagged for the popup that the
    /// settings know; true when it is not empty. The flags stay as they are.
    virtual bool TryGetItemsToShowPopup(std::vector<Data::UnlockItemViewDto>& itemsToShow) const = 0;
    /// Adds the item (new on cards, popup flag as given) unless it is unlocked already.
    virtual void UnlockItem(const std::string& itemStringId, bool needToShowPopup) = 0;
    /// Clears the item's new-on-cards flag.
    virtual void ReportItemsCardShown(const std::string& itemStringId) = 0;
    /// Clears the popup flag of each item; one save for all of them.
    virtual void ReportItemPopupShown(const std::vector<std::string>& itemStringIds) = 0;
};

} // namespace Features::GameCore::Items
