#pragma once
// Boots the game from the shipped content, as the executable does, in a temporary data folder.
#include <string>

#include "Features/GameClasses.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Scenes/SceneManager.h"

namespace GameTests {

class BootFixture : public GameTest {
protected:
    TempDataFolder folder;

    BootFixture() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
    }
    ~BootFixture() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    /// Loads the bootstrap scene and runs until the game scene is active (or the frame limit).
    bool BootToGameScene(int maxFrames = 600) {
        Engine::SceneManager::LoadScene("Bootstrap");
        return driver.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == "Game"; }, maxFrames);
    }

    std::vector<std::string> InfoLines() const { return driver.LogCapture().Texts(Engine::LogLevel::Info); }
};

} // namespace GameTests
