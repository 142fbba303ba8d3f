#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Assets/ScriptableObject.h"

namespace Features::Money::Data {

/// Base of every settings asset that can be given as a reward.
class ARewardable : public Engine::ScriptableObject {
  public:
    static void Describe(Engine::FieldList<ARewardable>&) {}

  protected:
    ARewardable() = default;
};

} // namespace Features::Money::Data
