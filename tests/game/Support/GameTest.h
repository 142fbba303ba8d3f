#pragma once
// A fresh headless runtime per test, for game code.
#include <gtest/gtest.h>

#include <string>

#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Objects/GameObject.h"

namespace GameTests {

class GameTest : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;

    bool LogHas(Engine::LogLevel level, const std::string& fragment) const {
        return driver.LogCapture().Contains(level, fragment);
    }
};

} // namespace GameTests
