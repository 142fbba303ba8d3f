#pragma once
// The asset database's per-run state, kept as an engine system so that Runtime::Reset forgets
// it and releases the assets, and so that a destroyed asset drops out of the cache.
#include "engine/Objects/Ref.h"
#include "engine/Runtime/EngineSystem.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class AssetCache final : public IEngineSystem {
  public:
    void Step(FramePhase /*phase*/) override {}
    void OnObjectReleased(Object& object) override;
    void OnReset() override;

    /// The live asset loaded from the path, or null.
    Object* Find(const std::string& path) const;
    void Store(const std::string& path, Object& asset);
    /// The path the asset was loaded from; empty for an object that is not a loaded asset.
    std::string PathOf(const Object& asset) const;
    /// Forgets every path (the root changed); the assets stay alive until the reset.
    void ForgetPaths();

    /// Marks the path as being loaded; throws ContentError naming the cycle when it already is.
    void BeginLoading(const std::string& path);
    void EndLoading(const std::string& path);

  private:
    std::unordered_map<std::string, Ref<Object>> _assets;
    std::unordered_map<const Object*, std::string> _paths;
    std::vector<Ref<Object>> _forgotten;
    std::vector<std::string> _loading;
};

} // namespace Engine
