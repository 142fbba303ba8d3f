/*
 * Wraps a list of strings as one record, taken over by move and read back through Items(), with
 * the member's name serving as JSON key.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Storage/JsonRecord.h"

namespace Modules::SaveLoad::Impl {

/// Saved as {"_items":["a","b"]}.
class StringListData {
public:
    StringListData() = default;
    explicit StringListData(std::vector<std::string> items) : _items(std::move(items)) {}
    const std::vector<std::string>& Items() const { return _items; }

private:
    std::vector<std::string> _items;
    VELMORINE_RECORD(StringListData, _items)
};

} // namespace Modules::SaveLoad::Impl
