#pragma once
// Base of the settings objects authored as files ("Settings/GameSettings.json"): plain engine
// objects whose fields a designer edits. A settings class declares its fields with Describe
// (FieldList.h), is registered with ClassRegistry, and is loaded once per run by the asset
// database, which keeps one object per file.
#include "engine/Objects/Object.h"

namespace Engine {

class ScriptableObject : public Object {
  public:
    /// Called once the fields are read, before the asset is handed out. A throw of
    /// ContentError here fails the load with the file named (checks across fields belong here).
    virtual void OnLoaded() {}

  protected:
    ScriptableObject() = default;
};

} // namespace Engine
