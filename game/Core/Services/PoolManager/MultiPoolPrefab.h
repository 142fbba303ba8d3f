#pragma once
#include <array>
#include <vector>

#include "engine/Assets/EnumNames.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

namespace Core::Services::PoolManager {

/// The kind of a pool: one template, or several templates picked by weight.
enum class PoolType { Single = 0, Multi = 1 };
constexpr std::array<Engine::EnumName<PoolType>, 2> DescribeEnum(PoolType) {
    return {{{"Single", PoolType::Single}, {"Multi", PoolType::Multi}}};
}

/// One weighted template of a multi-type pool.
struct MultiPoolPrefab {
    MultiPoolPrefab() = default;
    MultiPoolPrefab(Engine::Ref<Engine::GameObject> prefab, int weight, bool isWeightLocked)
        : prefab(prefab), weight(weight), isWeightLocked(isWeightLocked) {}

    Engine::Ref<Engine::GameObject> prefab;
    /// Relative chance of this template.
    int weight = 0;
    /// Kept as it is when weights are recalculated.
    bool isWeightLocked = false;

    static void Describe(Engine::FieldList<MultiPoolPrefab>& fields) {
        fields.Field("prefab", &MultiPoolPrefab::prefab)
            .Field("weight", &MultiPoolPrefab::weight)
            .Field("isWeightLocked", &MultiPoolPrefab::isWeightLocked);
    }
};

/// Shares 100 among the entries: locked entries keep their weights, the rest is split in whole
/// numbers among the unlocked ones, the first ones getting one more until the remainder is used.
/// When the locked weights exceed 100, the unlocked entries get 0.
void RecalculateWeights(std::vector<MultiPoolPrefab>& prefabs);

} // namespace Core::Services::PoolManager
