#pragma once
// A fixture with a fresh headless runtime per test, and a behaviour that records its callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Objects/GameObject.h"

namespace EngineTests {

class EngineTest : public ::testing::Test {
protected:
    Engine::HeadlessDriver driver;

    bool LogHasError(const std::string& fragment) const {
        return driver.LogCapture().Contains(Engine::LogLevel::Error, fragment);
    }
};

/// Appends "<name>.<callback>" to a shared journal for every lifecycle callback.
class Recorder : public Engine::Behaviour {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    std::string label = "R";
    std::function<void()> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* callback) {
        Journal().push_back((gameObject().name().empty() ? label : gameObject().name()) + "." + callback);
    }
};

} // namespace EngineTests
