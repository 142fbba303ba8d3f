/*
 * Rebalances template weights in two passes, first summing the locked weights and counting the
 * unlocked entries, then handing out what is left of 100.
 */
#include "Core/Services/PoolManager/MultiPoolPrefab.h"

#include <algorithm>

namespace Core::Services::PoolManager {

void RecalculateWeights(std::vector<MultiPoolPrefab>& prefabs) {
    int locked = 0;
    int unlockedCount = 0;
    for (const MultiPoolPrefab& entry : prefabs) {
        entry.isWeightLocked ? locked += entry.weight : ++unlockedCount;
    }
    // Also covers an empty list and keeps the divisions below from dividing by zero.
    if (unlockedCount == 0) {
        return;
    }
    const int rest = std::max(0, 100 - locked);
    // With 30 locked and three unlocked entries, rest is 70, share 23 and remainder 1, giving 24,
    // 23 and 23.
    const int share = rest / unlockedCount;
    int remainder = rest % unlockedCount;
    for (MultiPoolPrefab& entry : prefabs) {
        if (entry.isWeightLocked) {
            continue;
        }
        entry.weight = share + (remainder > 0 ? 1 : 0);
        remainder = std::max(0, remainder - 1);
    }
}

} // namespace Core::Services::PoolManager
