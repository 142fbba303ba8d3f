#pragma once
#include "Features/Progression/Data/IProgressionLibrary.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/ScriptableObject.h"

namespace Features::Progression::Data {

/// A settings asset with no data, the future home of the step catalogue.
class ProgressionLibrary final : public Engine::ScriptableObject, public IProgressionLibrary {
  public:
    static void Describe(Engine::FieldList<ProgressionLibrary>&) {}
};

} // namespace Features::Progression::Data
