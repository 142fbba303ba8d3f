#pragma once
#include "Features/Progression/Data/ATutorialConditions.h"

namespace Features::Progression::Data {

/// A tutorial condition with nothing beyond its three steps.
class TutorialConditions final : public ATutorialConditions {
  public:
    TutorialConditions() = default;

    static void Describe(Engine::FieldList<TutorialConditions>& fields) { fields.Inherit<ATutorialConditions>(); }
};

} // namespace Features::Progression::Data
