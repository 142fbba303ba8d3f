// The shipped content reaches every class of the game that content can name: each one appears
// in at least one shipped file, except the few the game itself never places, listed below with
// the reason. A class that is added to the game without content, or content that stops using a
// class, fails here by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Features/GameClasses.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/EngineClasses.h"

namespace {

namespace fs = std::filesystem;

// Classes that no shipped file places, each with the reason the game gives for it.
const std::map<std::string, std::string>& NeverPlaced() {
    static const std::map<std::string, std::string> classes{
        {"ProgressionLibrary", "a settings asset with no data that no part of the game uses"},
        {"CurrencyUi", "a currency widget of the battle display that no part of the game places or calls"},
        {"CurrencyButtonUi", "a currency button of the battle display that no part of the game places or subscribes to"},
        {"FormulaCalculator", "the formulas service can evaluate formula graphs, but no other part calls it"},
        {"CustomCameraBehabiour", "a camera-rig helper whose operations no part of the game calls"},
        {"CollisionHandle2DComponent", "battle space is the 3D ground plane; no part subscribes to the 2D relay"},
        {"BotRotationComponent2D", "a 2D counterpart of the bot rotation, for a 2D battle space the game does not have"},
        {"SimpleMoveComponent2D", "a 2D counterpart of the bot movement, for a 2D battle space the game does not have"},
        {"AnimatorTriggerOnTag", "reacts to a player object entering its zone; the game has no player object"},
        {"DontDestroyComponent", "marks its object to survive scene loads; the scopes keep what must survive"},
        {"DisableOnStartComponent", "also marks its object to survive scene loads, which no shipped template may do"},
        {"TowerFaceUi", "the card-view face loop that nothing outside the face starts"},
    };
    return classes;
}

void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (const auto type = node.find("type"); type != node.end() && type->is_string()) {
            types.insert(type->get<std::string>());
        }
        for (const auto& [key, value] : node.items()) {
            CollectTypes(value, types);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectTypes(value, types);
        }
    }
}

std::set<std::string> TypesNamedByShippedContent() {
    std::set<std::string> types;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMORINE_SOURCE_DIR) / "assets")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::ifstream file(entry.path());
            const auto content = nlohmann::json::parse(file, nullptr, false);
            EXPECT_FALSE(content.is_discarded()) << entry.path();
            CollectTypes(content, types);
        }
    }
    return types;
}

// The names the game adds to the engine's own classes: those whose C++ type lives outside the
// engine's namespace (registration is process-wide, so the order of registration can't tell).
std::set<std::string> GameClassNames() {
    Engine::RegisterEngineClasses();
    Features::RegisterGameClasses();
    const std::string engineType = typeid(Engine::ClassRegistry).name();
    const std::string enginePrefix = engineType.substr(0, engineType.find("Engine") + std::string("Engine").size());
    std::set<std::string> names;
    for (const std::string& name : Engine::ClassRegistry::Names()) {
        const Engine::ClassInfo* info = Engine::ClassRegistry::Find(name);
        if (info && std::string(info->type().name()).rfind(enginePrefix, 0) != 0) {
            names.insert(name);
        }
    }
    return names;
}

TEST(ShippedContentCoverage, EveryGameClassAppearsInShippedContentOrIsListedAsNeverPlaced) {
    const std::set<std::string> named = TypesNamedByShippedContent();
    const std::set<std::string> classes = GameClassNames();
    ASSERT_GT(classes.size(), 50u) << "the game's classes were not registered";
    for (const std::string& name : classes) {
        if (!NeverPlaced().count(name)) {
            EXPECT_TRUE(named.count(name)) << name << " appears in no shipped file under assets/";
        }
    }
    for (const auto& [name, reason] : NeverPlaced()) {
        EXPECT_TRUE(classes.count(name)) << name << " is listed as never placed but is no class of the game";
        EXPECT_FALSE(named.count(name)) << name << " is listed as never placed (" << reason << ") but shipped content places it";
    }
}

} // namespace
