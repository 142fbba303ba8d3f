/*
 * Checks that core components can be built from a JSON prefab, with authored fields read and
 * absent ones left at their defaults. The fixture registers the component classes and points the
 * asset database at a temporary folder, where the test writes the prefab before loading it.
 */
#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Core/Components/Collisions/CollisionHandle2DComponent.h"
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Core/Components/CoreComponentClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// An asset folder of its own, holding one prefab with every core component.
class CoreComponentContentTest : public GameTests::GameTest {
  protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmorine-core-components-" + std::to_string(::getpid()));

    CoreComponentContentTest() {
        Core::Components::RegisterCoreComponentClasses();
        std::filesystem::create_directories(root);
        Engine::AssetDatabase::SetRoot(root.string());
    }
    ~CoreComponentContentTest() override {
        // The root is static state that outlives the fixture, so it is put back for later tests.
        Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
        // With an error code, remove_all reports file system failures instead of throwing out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // The temporary stream closes at the end of the statement, so the text is written before the
    // prefab is loaded.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(root / name) << text; }
};

TEST_F(CoreComponentContentTest, AuthoredFieldsAreReadAndLeftOutOnesKeepTheirDefaults) {
    Write("Relay.prefab.json", R"({"root": {"name": "Zone", "components": [
        {"type": "CollisionHandleComponent", "fields": {"_checkIntervalInFrames": 2}},
        {"type": "CollisionHandle2DComponent"},
        {"type": "AnimatorHelper", "fields": {"_animator": null}}]}})");
    Engine::GameObject* zone = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Prefab>("Relay.prefab.json"));

    EXPECT_EQ(zone->GetComponent<Core::Components::Collisions::CollisionHandleComponent>()->checkIntervalInFrames(), 2);
    EXPECT_EQ(zone->GetComponent<Core::Components::Collisions::CollisionHandle2DComponent>()->checkIntervalInFrames(),
              4);
    EXPECT_NE(zone->GetComponent<Core::Components::Animations::Impl::AnimatorHelper>(), nullptr);
}

} // namespace
