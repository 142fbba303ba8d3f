#pragma once
// Turns the set of overlapping pairs found at each physics step into begin, stay and end
// events, the way the contact messages report them.
//
// A pair is keyed by the creation orders of its two colliders (lower first) and its kind
// (trigger or collision); each step's pairs are sorted by key, so events come out in the same
// order on every run, and merged against the previous step's. A collider that left the world
// (disabled, deactivated or destroyed) is reported through Forget: its old pairs vanish without
// an end, and if it is back and still overlapping at the next step, the pair begins again.
// Sorting is a radix sort on the key (linear in the number of pairs); all buffers are reused,
// so steady steps do not allocate.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

enum class ContactKind : std::uint8_t { Trigger, Collision };
enum class ContactPhase : std::uint8_t { Begin, Stay, End };

template <typename TCollider>
class ContactTracker {
public:
    struct Contact {
        std::uint32_t lower = 0; // creation orders of the two colliders
        std::uint32_t higher = 0;
        ContactKind kind = ContactKind::Trigger;
        TCollider* first = nullptr; // the one created first
        TCollider* second = nullptr;
    };
    struct Event {
        ContactPhase phase;
        Contact contact;
    };

    /// Records an overlapping pair for the step being built (either order), at most once per step.
    void Add(ContactKind kind, TCollider& a, std::uint32_t orderA, TCollider& b, std::uint32_t orderB) {
        if (orderA > orderB) {
            _current.push_back({orderB, orderA, kind, &b, &a});
        } else {
            _current.push_back({orderA, orderB, kind, &a, &b});
        }
    }

    /// The collider with this creation order left the world: no end for its pairs.
    void Forget(std::uint32_t order) { _forgotten.push_back(order); }

    /// Ends the step: compares its pairs with the previous step's and gives the events, in key
    /// order. The step's pairs become the previous ones.
    const std::vector<Event>& Advance() {
        SortCurrent();
        std::sort(_forgotten.begin(), _forgotten.end());
        _events.clear();
        std::size_t p = 0;
        std::size_t c = 0;
        while (p < _previous.size() || c < _current.size()) {
            if (c == _current.size() || (p < _previous.size() && Less(_previous[p], _current[c]))) {
                if (!Forgotten(_previous[p])) {
                    _events.push_back({ContactPhase::End, _previous[p]});
                }
                ++p;
            } else if (p == _previous.size() || Less(_current[c], _previous[p])) {
                _events.push_back({ContactPhase::Begin, _current[c]});
                ++c;
            } else {
                const ContactPhase phase = Forgotten(_previous[p]) ? ContactPhase::Begin : ContactPhase::Stay;
                _events.push_back({phase, _current[c]});
                ++p;
                ++c;
            }
        }
        std::swap(_previous, _current);
        _current.clear();
        _forgotten.clear();
        return _events;
    }

    /// Pairs of the last finished step.
    std::size_t contactCount() const { return _previous.size(); }

    void Clear() {
        _current.clear();
        _scratch.clear();
        _previous.clear();
        _forgotten.clear();
        _events.clear();
    }

private:
    static constexpr int kDigitBits = 11;
    static constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    static constexpr int kPasses = 6; // 66 bits >= the 64 of the key
    static constexpr std::uint32_t kLargestPackedOrder = (1u << 31) - 1;

    static bool Less(const Contact& a, const Contact& b) {
        if (a.lower != b.lower) {
            return a.lower < b.lower;
        }
        if (a.higher != b.higher) {
            return a.higher < b.higher;
        }
        return a.kind < b.kind;
    }
    /// The order of Less packed in one number; valid while `lower` fits in 31 bits.
    static std::uint64_t PackedKey(const Contact& c) {
        return (static_cast<std::uint64_t>(c.lower) << 33) | (static_cast<std::uint64_t>(c.higher) << 1) |
               static_cast<std::uint64_t>(c.kind);
    }

    // Least-significant-digit radix sort; digits that are the same for every pair are skipped.
    void SortCurrent() {
        const std::size_t n = _current.size();
        bool packable = true;
        for (const Contact& c : _current) {
            packable = packable && c.lower <= kLargestPackedOrder;
        }
        if (n < 64 || !packable) {
            std::sort(_current.begin(), _current.end(), [](const Contact& a, const Contact& b) { return Less(a, b); });
            return;
        }
        for (auto& counts : _counts) {
            counts.fill(0);
        }
        for (const Contact& c : _current) {
            const std::uint64_t key = PackedKey(c);
            for (int pass = 0; pass < kPasses; ++pass) {
                ++_counts[static_cast<std::size_t>(pass)][(key >> (pass * kDigitBits)) & (kBuckets - 1)];
            }
        }
        _scratch.resize(n);
        for (int pass = 0; pass < kPasses; ++pass) {
            auto& counts = _counts[static_cast<std::size_t>(pass)];
            const auto digitOf = [pass](const Contact& c) {
                return static_cast<std::size_t>((PackedKey(c) >> (pass * kDigitBits)) & (kBuckets - 1));
            };
            if (counts[digitOf(_current[0])] == n) {
                continue;
            }
            std::uint32_t offset = 0;
            for (std::uint32_t& count : counts) {
                const std::uint32_t here = count;
                count = offset;
                offset += here;
            }
            for (const Contact& c : _current) {
                _scratch[counts[digitOf(c)]++] = c;
            }
            std::swap(_current, _scratch);
        }
    }

    bool Forgotten(const Contact& contact) const {
        if (_forgotten.empty()) {
            return false;
        }
        return std::binary_search(_forgotten.begin(), _forgotten.end(), contact.lower) ||
               std::binary_search(_forgotten.begin(), _forgotten.end(), contact.higher);
    }

    std::vector<Contact> _current;
    std::vector<Contact> _previous;
    std::vector<Contact> _scratch;
    std::array<std::array<std::uint32_t, kBuckets>, kPasses> _counts{};
    std::vector<std::uint32_t> _forgotten;
    std::vector<Event> _events;
};

} // namespace Engine
