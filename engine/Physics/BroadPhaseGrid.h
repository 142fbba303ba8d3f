#pragma once
// The broad phase: a uniform grid of cubic cells, hashed, holding collider slots.
//
// Design
//  - Space is cut into cubes of `cellSize`. A collider is listed in every cell its world AABB
//    touches; the world keeps colliders whose AABB spans more than a few dozen cells (a ground
//    plane, a long beam) out of the grid in a short list of its own.
//  - Only occupied cells exist: a cell's key (its three integer coordinates) maps to the cell
//    through an open-addressing hash table, so an unbounded world costs nothing for empty space.
//  - Updates are incremental: a collider that moves within the same cells costs nothing here;
//    one that crosses a cell boundary leaves its old cells and joins its new ones.
//  - A cell's list lives in fixed-size chunks drawn from one shared pool, so lists that grow and
//    shrink as objects move only trade chunks: the pool grows only when the grid as a whole holds
//    more entries than ever before, and a steady scene stops allocating after its first steps.
//    Empty cells stay in the table for reuse; when most are empty (objects moved far away) the
//    table is compacted.
//  - A lookup visits the cells of a range; an item listed in several of them is visited once per
//    cell, so callers mark what they have already seen.
#include <cstdint>
#include <vector>


#include "engine/Physics/Aabb.h"

namespace Engine {

/// An inclusive box of cell coordinates.
struct CellRange {
    std::int32_t lo[3] = {0, 0, 0};
    std::int32_t hi[3] = {-1, -1, -1};

    /// Number of cells (saturates at 2^42, far beyond anything worth visiting).
    std::int64_t Count() const {
        constexpr std::int64_t kSaturated = std::int64_t{1} << 42;
        std::int64_t count = 1;
        for (int i = 0; i < 3; ++i) {
            if (hi[i] < lo[i]) {
                return 0;
            }
            count *= static_cast<std::int64_t>(hi[i]) - lo[i] + 1;
            if (count > kSaturated) {
                count = kSaturated;
            }
        }
        return count;
    }
    bool operator==(const CellRange& other) const {
        return lo[0] == other.lo[0] && lo[1] == other.lo[1] && lo[2] == other.lo[2] && hi[0] == other.hi[0] &&
               hi[1] == other.hi[1] && hi[2] == other.hi[2];
    }
    /// The part shared with another range (empty when they are apart).
    CellRange Intersect(const CellRange& other) const;
    /// The smallest range holding both (an empty range adds nothing).
    void Encapsulate(const CellRange& other);
};

class BroadPhaseGrid {
public:
    static constexpr float kDefaultCellSize = 10.0f;

    explicit BroadPhaseGrid(float cellSize = kDefaultCellSize);

    float cellSize() const { return _cellSize; }
    /// Empties the grid and changes the cell edge (at least 0.01 units).
    void Reset(float cellSize);

    /// The cells an AABB touches; coordinates are clamped to about a million cells from the
    /// origin, so far-away or huge boxes stay representable. The box must be finite.
    CellRange RangeOf(const Aabb& box) const;

    void Insert(std::int32_t item, const CellRange& range);
    void Remove(std::int32_t item, const CellRange& range);

    /// Calls visit(item) for each item of each existing cell of the range.
    template <typename F>
    void Visit(const CellRange& range, F&& visit) const {
        for (std::int32_t x = range.lo[0]; x <= range.hi[0]; ++x) {
            for (std::int32_t y = range.lo[1]; y <= range.hi[1]; ++y) {
                for (std::int32_t z = range.lo[2]; z <= range.hi[2]; ++z) {
                    const std::int32_t cell = FindCell(Key(x, y, z));
                    if (cell < 0) {
                        continue;
                    }
                    for (std::int32_t chunk = _cells[static_cast<std::size_t>(cell)].head; chunk >= 0;) {
                        const Chunk& c = _chunks[static_cast<std::size_t>(chunk)];
                        for (std::int32_t i = 0; i < c.count; ++i) {
                            visit(c.items[i]);
                        }
                        chunk = c.next;
                    }
                }
            }
        }
    }

    /// Drops empty cells when they far outnumber the occupied ones.
    void CompactIfSparse();

    std::size_t occupiedCellCount() const { return _occupied; }

private:
    static constexpr std::int32_t kChunkItems = 14; // a chunk fills 64 bytes

    struct Chunk {
        std::int32_t items[kChunkItems];
        std::int32_t count = 0;
        std::int32_t next = -1;
    };
    struct Cell {
        std::uint64_t key = 0;
        std::int32_t head = -1; // the only chunk that may be partly filled
    };

    static std::uint64_t Key(std::int32_t x, std::int32_t y, std::int32_t z);
    std::size_t Home(std::uint64_t key) const;
    std::int32_t FindCell(std::uint64_t key) const;
    std::int32_t FindOrAddCell(std::uint64_t key);
    void Place(std::uint64_t key, std::int32_t cell);
    void Rehash(std::size_t tableSize);
    std::int32_t TakeChunk();
    void RemoveFromCell(Cell& cell, std::int32_t item);
    void GiveBackChunk(std::int32_t chunk);

    float _cellSize = kDefaultCellSize;
    float _inverseCellSize = 1.0f / kDefaultCellSize;
    std::vector<Cell> _cells;         // the first _used are live cells (possibly empty)
    std::vector<Chunk> _chunks;
    std::int32_t _freeChunk = -1;     // free chunks, linked through next
    std::size_t _used = 0;
    std::size_t _occupied = 0;        // live cells with at least one item
    std::vector<std::int32_t> _table; // cell index per hash slot, -1 when free
    int _tableBits = 0;
};

} // namespace Engine
