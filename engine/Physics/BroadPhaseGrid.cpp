/*
 * Maps boxes to ranges of integer cells and keeps a hashed list of items per cell. RangeOf
 * produces the clamped ranges that Insert and Remove walk; each coordinate triple becomes a key,
 * and the table turns that key into an index into _cells. Each cell then heads a chain of chunks
 * from _chunks. Links are indices, not pointers, so the vectors can grow without breaking them. An
 * item must be removed with the same range it was inserted with.
 */
#include "engine/Physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// With the bias added, coordinates run from 1 to 2^21 - 1, so each fits the 21 bits Key gives it.
constexpr std::int32_t kCoordinateLimit = (1 << 20) - 1;
constexpr std::uint64_t kCoordinateBias = 1u << 20;
constexpr std::size_t kMinTableSize = 64;

std::int32_t CellCoordinate(float value, float inverseCellSize) {
    const float scaled = std::floor(value * inverseCellSize);
    // Clamping comes before the cast because converting an out-of-range float to an integer is
    // undefined.
    if (!(scaled > static_cast<float>(-kCoordinateLimit))) { // also NaN
        return -kCoordinateLimit;
    }
    if (scaled > static_cast<float>(kCoordinateLimit)) {
        return kCoordinateLimit;
    }
    return static_cast<std::int32_t>(scaled);
}

} // namespace

// Ranges that are apart leave hi below lo, which Count reports as 0: 0..2 with 5..7 gives lo 5, hi
// 2.
CellRange CellRange::Intersect(const CellRange& other) const {
    CellRange shared;
    for (int i = 0; i < 3; ++i) {
        shared.lo[i] = std::max(lo[i], other.lo[i]);
        shared.hi[i] = std::min(hi[i], other.hi[i]);
    }
    return shared;
}

// Empty ranges are handled first because their bounds would still widen the result: 5..7 merged
// with the default 0..-1 would become 0..7.
void CellRange::Encapsulate(const CellRange& other) {
    if (other.Count() == 0) {
        return;
    }
    if (Count() == 0) {
        *this = other;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], other.lo[i]);
        hi[i] = std::max(hi[i], other.hi[i]);
    }
}

BroadPhaseGrid::BroadPhaseGrid(float cellSize) { Reset(cellSize); }

void BroadPhaseGrid::Reset(float cellSize) {
    _cellSize = std::isfinite(cellSize) ? std::max(cellSize, 0.01f) : kDefaultCellSize;
    _inverseCellSize = 1.0f / _cellSize;
    _chunks.clear();
    _freeChunk = -1;
    // Must be zeroed before Rehash, which re-enters the first _used cells. _cells keeps its old
    // entries, and FindOrAddCell overwrites them as they are reused.
    _used = 0;
    _occupied = 0;
    Rehash(std::max(_table.size(), kMinTableSize));
}

CellRange BroadPhaseGrid::RangeOf(const Aabb& box) const {
    CellRange range;
    const float lo[3] = {box.min.x, box.min.y, box.min.z};
    const float hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int i = 0; i < 3; ++i) {
        range.lo[i] = CellCoordinate(lo[i], _inverseCellSize);
        range.hi[i] = CellCoordinate(hi[i], _inverseCellSize);
    }
    return range;
}

// Packs three 21-bit fields into 63 bits, so different cells within the clamped limits never share
// a key.
std::uint64_t BroadPhaseGrid::Key(std::int32_t x, std::int32_t y, std::int32_t z) {
    const auto biased = [](std::int32_t v) { return static_cast<std::uint64_t>(v + static_cast<std::int64_t>(kCoordinateBias)); };
    return (biased(x) << 42) | (biased(y) << 21) | biased(z);
}

// Multiplicative hashing: the top _tableBits bits of the product pick the slot. The table never
// has fewer than 64 slots, so the shift is at most 58; with zero bits it would be 64, which is
// undefined.
std::size_t BroadPhaseGrid::Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - _tableBits));
}

// Linear probing that ends at the first free slot. It terminates because FindOrAddCell keeps at
// least half the slots free, and emptied cells stay in the table so that no probe chain is cut.
std::int32_t BroadPhaseGrid::FindCell(std::uint64_t key) const {
    const std::size_t mask = _table.size() - 1;
    for (std::size_t slot = Home(key);; slot = (slot + 1) & mask) {
        const std::int32_t cell = _table[slot];
        if (cell < 0) {
            return -1;
        }
        if (_cells[static_cast<std::size_t>(cell)].key == key) {
            return cell;
        }
    }
}

void BroadPhaseGrid::Place(std::uint64_t key, std::int32_t cell) {
    const std::size_t mask = _table.size() - 1;
    std::size_t slot = Home(key);
    while (_table[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    _table[slot] = cell;
}

std::int32_t BroadPhaseGrid::FindOrAddCell(std::uint64_t key) {
    const std::int32_t found = FindCell(key);
    if (found >= 0) {
        return found;
    }
    // Growth happens before the new cell is counted, so Rehash doesn't place it too. With 64
    // slots, the 33rd cell doubles the table.
    if ((_used + 1) * 2 > _table.size()) {
        Rehash(_table.size() * 2);
    }
    if (_used == _cells.size()) {
        _cells.emplace_back();
    }
    const auto cell = static_cast<std::int32_t>(_used++);
    _cells[static_cast<std::size_t>(cell)] = Cell{key, -1};
    Place(key, cell);
    return cell;
}

// Rounds the size up to a power of two, since probing wraps with size - 1 as a mask, then places
// every live cell again.
void BroadPhaseGrid::Rehash(std::size_t tableSize) {
    _tableBits = 0;
    while ((std::size_t{1} << _tableBits) < tableSize) {
        ++_tableBits;
    }
    _table.assign(std::size_t{1} << _tableBits, -1);
    for (std::size_t i = 0; i < _used; ++i) {
        Place(_cells[i].key, static_cast<std::int32_t>(i));
    }
}

std::int32_t BroadPhaseGrid::TakeChunk() {
    std::int32_t chunk = _freeChunk;
    if (chunk >= 0) {
        _freeChunk = _chunks[static_cast<std::size_t>(chunk)].next;
    } else {
        chunk = static_cast<std::int32_t>(_chunks.size());
        _chunks.emplace_back();
    }
    _chunks[static_cast<std::size_t>(chunk)].count = 0;
    _chunks[static_cast<std::size_t>(chunk)].next = -1;
    return chunk;
}

void BroadPhaseGrid::GiveBackChunk(std::int32_t chunk) {
    _chunks[static_cast<std::size_t>(chunk)].next = _freeChunk;
    _freeChunk = chunk;
}

void BroadPhaseGrid::Insert(std::int32_t item, const CellRange& range) {
    for (std::int32_t x = range.lo[0]; x <= range.hi[0]; ++x) {
        for (std::int32_t y = range.lo[1]; y <= range.hi[1]; ++y) {
            for (std::int32_t z = range.lo[2]; z <= range.hi[2]; ++z) {
                const auto cell = static_cast<std::size_t>(FindOrAddCell(Key(x, y, z)));
                std::int32_t head = _cells[cell].head;
                if (head < 0) {
                    ++_occupied;
                }
                if (head < 0 || _chunks[static_cast<std::size_t>(head)].count == kChunkItems) {
                    const std::int32_t fresh = TakeChunk(); // may move _chunks
                    _chunks[static_cast<std::size_t>(fresh)].next = head;
                    _cells[cell].head = head = fresh;
                }
                Chunk& chunk = _chunks[static_cast<std::size_t>(head)];
                chunk.items[chunk.count++] = item;
            }
        }
    }
}

// Takes out at most one entry per cell; cells that don't exist or don't list the item are passed
// over.
void BroadPhaseGrid::Remove(std::int32_t item, const CellRange& range) {
    for (std::int32_t x = range.lo[0]; x <= range.hi[0]; ++x) {
        for (std::int32_t y = range.lo[1]; y <= range.hi[1]; ++y) {
            for (std::int32_t z = range.lo[2]; z <= range.hi[2]; ++z) {
                const std::int32_t cell = FindCell(Key(x, y, z));
                if (cell >= 0) {
                    RemoveFromCell(_cells[static_cast<std::size_t>(cell)], item);
                }
            }
        }
    }
}

void BroadPhaseGrid::RemoveFromCell(Cell& cell, std::int32_t item) {
    for (std::int32_t at = cell.head; at >= 0; at = _chunks[static_cast<std::size_t>(at)].next) {
        Chunk& chunk = _chunks[static_cast<std::size_t>(at)];
        for (std::int32_t i = 0; i < chunk.count; ++i) {
            if (chunk.items[i] != item) {
                continue;
            }
            // The last item of the head chunk fills the hole, so only the head is ever partial.
            Chunk& head = _chunks[static_cast<std::size_t>(cell.head)];
            // If the hole is in a full older chunk, that chunk stays at 14 and the head shrinks
            // instead. If the item is the head's last, it is copied onto itself and dropped by the
            // count.
            chunk.items[i] = head.items[--head.count];
            if (head.count == 0) {
                const std::int32_t emptied = cell.head;
                cell.head = head.next;
                GiveBackChunk(emptied);
                if (cell.head < 0) {
                    --_occupied;
                }
            }
            return;
        }
    }
}

// Runs only from 1024 live cells, and only when fewer than a quarter hold items: at 1024, 255
// occupied cells trigger it and 256 don't.
void BroadPhaseGrid::CompactIfSparse() {
    if (_used < 1024 || _used <= 4 * _occupied) {
        return;
    }
    std::size_t front = 0;
    for (std::size_t i = 0; i < _used; ++i) {
        if (_cells[i].head >= 0) {
            // Copying in place works because front never passes i.
            _cells[front++] = _cells[i];
        }
    }
    _used = front;
    // Cells have changed index, so the table must be rebuilt; its size is kept.
    Rehash(std::max(kMinTableSize, _table.size()));
}

} // namespace Engine
