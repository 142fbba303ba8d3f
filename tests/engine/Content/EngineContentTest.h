#pragma once
// A fixture for content made of the engine's own components and assets: it registers them,
// gives the project two sorting layers besides "Default", and points the asset database at the
// test content beside this file.
#include "Support/EngineTest.h"
#include "engine/Animation/AnimationClasses.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Prefab.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/UI/UIClasses.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ContentTests {

class EngineContentTest : public EngineTests::EngineTest {
  protected:
    void SetUp() override {
        Engine::RegisterRenderingClasses();
        Engine::RegisterUIClasses();
        Engine::RegisterAnimationClasses();
        Engine::SortingLayer::SetLayers({"Default", "Units", "UI"});
        Engine::AssetDatabase::SetRoot(((std::filesystem::path(VELMORINE_TESTS_DIR) / "engine/Content") / "content").string());
    }
    void TearDown() override {
        Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
        Engine::SortingLayer::ResetToDefault();
    }

    static const Engine::Prefab& Showcase() {
        return *Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Showcase.prefab.json");
    }
};

/// The object at `path` below `root` ("" for the root itself); throws when there is none.
inline Engine::GameObject& ObjectAt(Engine::GameObject& root, const std::string& path) {
    Engine::Transform* node = path.empty() ? &root.transform() : root.transform().Find(path);
    if (!node) {
        throw std::runtime_error("no object '" + path + "' under '" + root.name() + "'");
    }
    return node->gameObject();
}

/// The first T on the object at `path`; throws when there is none.
template <typename T> T& ComponentAt(Engine::GameObject& root, const std::string& path) {
    T* component = ObjectAt(root, path).GetComponent<T>();
    if (!component) {
        throw std::runtime_error("no such component on '" + path + "'");
    }
    return *component;
}

} // namespace ContentTests
