#pragma once
// Authored effect lists are read from content as plain records (values), while projectiles and
// bots hold effects as shared, read-only objects. This keeps one shared copy per authored entry,
// made at first use, so every projectile of a tower shares the same effect objects.
#include <cstddef>
#include <memory>
#include <vector>

namespace Features::Bullets::Effects {

template <typename Record> class SharedRecords {
  public:
    using List = std::vector<std::shared_ptr<const Record>>;

    /// The shared copies of `authored`, in its order. Authored lists do not change at run time;
    /// a list of another length (a setter replaced it) is copied afresh.
    const List& Of(const std::vector<Record>& authored) const {
        if (_shared.size() != authored.size()) {
            _shared.clear();
            _shared.reserve(authored.size());
            for (const Record& record : authored) {
                _shared.push_back(std::make_shared<const Record>(record));
            }
        }
        return _shared;
    }

    void Reset() { _shared.clear(); }

  private:
    mutable List _shared;
};

} // namespace Features::Bullets::Effects
