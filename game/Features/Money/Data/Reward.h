#pragma once
#include "Features/Money/Data/ARewardable.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Money::Data {

/// An amount of something rewardable (a currency); level settings hold lists of them.
class Reward {
  public:
    Reward() = default;
    Reward(Engine::Ref<ARewardable> reward, float amount) : _reward(reward), _amount(amount) {}

    /// May be unset or destroyed: test before use.
    const Engine::Ref<ARewardable>& RewardObject() const { return _reward; }
    float Amount() const { return _amount; }

    static void Describe(Engine::FieldList<Reward>& fields) {
        fields.Field("_reward", &Reward::_reward).Field("_amount", &Reward::_amount);
    }

  private:
    Engine::Ref<ARewardable> _reward;
    float _amount = 0.0f;
};

} // namespace Features::Money::Data
