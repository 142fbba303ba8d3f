#pragma once
// A list of runtime-owned pointers in the order they were added, where removing one entry is a
// binary search instead of a scan. Each entry carries the serial its object got when it joined
// the runtime; serials only grow, so the list stays sorted by them. Removal leaves a null entry
// until Compact, so loops over the list that are under way keep their indices.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

template <typename T> class SerialList {
  public:
    /// Entries in the order they were added; removed ones read as null until Compact.
    std::vector<T*>& items() { return _items; }
    const std::vector<T*>& items() const { return _items; }

    /// `serial` must be above every serial added before.
    void Add(T* item, std::uint64_t serial) {
        _items.push_back(item);
        _serials.push_back(serial);
    }

    /// Nulls the entry of `item`; false when it is not in the list.
    bool Remove(const T* item, std::uint64_t serial) {
        const auto found = std::lower_bound(_serials.begin(), _serials.end(), serial);
        if (found == _serials.end() || *found != serial) {
            return false;
        }
        T*& entry = _items[static_cast<std::size_t>(found - _serials.begin())];
        if (entry != item) {
            return false;
        }
        entry = nullptr;
        return true;
    }

    /// Drops the null entries, keeping the order of the others.
    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i]) {
                _items[kept] = _items[i];
                _serials[kept] = _serials[i];
                ++kept;
            }
        }
        _items.resize(kept);
        _serials.resize(kept);
    }

    void Clear() {
        _items.clear();
        _serials.clear();
    }

  private:
    std::vector<T*> _items;
    std::vector<std::uint64_t> _serials;
};

} // namespace Engine
