/*
 * Keeps unlocked items and their two display flags as records that go to JSON. The list holds
 * shared pointers, so a flag changed through a setter shows in each list that shares the item, and
 * the member names double as JSON keys.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Storage/JsonRecord.h"

namespace Modules::SaveLoad::Impl {

/// Saved as {"_itemStringId":"...","_needToShowInCardsAsNew":true,"_needToShowPopup":false}.
class UnlockedItem {
public:
    // The argument shownInCards is stored unchanged in _needToShowInCardsAsNew: true means the
    // item is still to be shown as new.
    UnlockedItem(std::string itemStringId, bool shownInCards, bool needToShowPopup)
        : _itemStringId(std::move(itemStringId)), _needToShowInCardsAsNew(shownInCards), _needToShowPopup(needToShowPopup) {}

    const std::string& ItemStringId() const { return _itemStringId; }
    bool NeedToShowInAsNewInCards() const { return _needToShowInCardsAsNew; }
    bool NeedToShowPopup() const { return _needToShowPopup; }
    void SetNeedToShowInCardsAsNew(bool value) { _needToShowInCardsAsNew = value; }
    void SetNeedToShowPopup(bool value) { _needToShowPopup = value; }

private:
    // Private, so outside code has to give an id and both flags.
    UnlockedItem() = default;
    std::string _itemStringId;
    bool _needToShowInCardsAsNew = false;
    bool _needToShowPopup = false;
    VELMORINE_RECORD(UnlockedItem, _itemStringId, _needToShowInCardsAsNew, _needToShowPopup)
};

/// Saved as {"_items":[...]}; the list is copied, the items are shared.
class UnlockedItemsData {
public:
    UnlockedItemsData() = default;
    explicit UnlockedItemsData(std::vector<std::shared_ptr<UnlockedItem>> items) : _items(std::move(items)) {}
    const std::vector<std::shared_ptr<UnlockedItem>>& Items() const { return _items; }

private:
    std::vector<std::shared_ptr<UnlockedItem>> _items;
    VELMORINE_RECORD(UnlockedItemsData, _items)
};

} // namespace Modules::SaveLoad::Impl
