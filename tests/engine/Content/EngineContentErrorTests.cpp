/*
 * Feeds broken prefabs, animator controllers and sprites to ContentReader and checks that the
 * error text leads an author to the mistake. A helper for each kind of document wraps a fragment
 * of JSON in a full document, parses and reads it, and returns the text of the ContentError it
 * catches. The tests walk tables that pair such a fragment with pieces of text the message has to
 * contain. A read that succeeds returns a fixed marker instead, so bad content that slips through
 * fails its row. The fixture must have registered the component classes and sorting layers first.
 */
#include "EngineContentTest.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ContentTests;
using Engine::ContentError;
using Engine::ContentReader;

namespace {

using EngineContentErrorTests = EngineContentTest;

// One row of the prefab table. The fragments are searched for separately, so their order in the
// message and the words between them are not checked.
struct ErrorCase {
    const char* components; ///< the components of the root object "Bad", which has a child "Child"
    std::vector<const char*> fragments;
};

// Reads a prefab holding the row's components and returns the message of the ContentError. An
// exception of another type is not caught here and fails the test that called it.
std::string PrefabError(const ErrorCase& row) {
    // The row's text lands inside the open "components" array, so it must be one or more complete
    // component objects. The names "Bad" and "Child" are what the rows use in object paths such as
    // Bad/Child.
    const std::string text = std::string(R"({"root": {"name": "Bad", "children": [{"name": "Child", "rect": true}],
                                              "components": [)") +
                             row.components + "]}}";
    try {
        // The same file name goes to the parser and to the reader, so a message from either stage
        // can quote it.
        ContentReader::ReadPrefab(ContentReader::Parse(text, "Bad.prefab.json"), "Bad.prefab.json");
    } catch (const ContentError& error) {
        return error.what();
    }
    // The marker shares no text with the expected fragments, so a row that reads cleanly fails
    // instead of passing by chance.
    return "(read without an error)";
}

// The path in a message follows the nesting of the JSON and counts list entries from 0. In the row
// with a valid SoundFeedback before a faulty PositionFeedback, the bad duration is therefore
// reported as feedbacks[1].fields.timing.duration.
TEST_F(EngineContentErrorTests, ABadFieldNamesTheFileTheObjectAndTheField) {
    const std::vector<ErrorCase> rows = {
        {R"({"type": "SpriteRenderer", "fields": {"drawMode": "Stretched"}})",
         {"Bad.prefab.json: Bad/SpriteRenderer: field 'drawMode'", "unknown SpriteDrawMode \"Stretched\"", "Sliced"}},
        {R"({"type": "SpriteRenderer", "fields": {"sortingLayerName": "Sky"}})",
         {"Bad/SpriteRenderer: field 'sortingLayerName'", "unknown sorting layer 'Sky'", "Units"}},
        {R"({"type": "Slider", "fields": {"value": "high"}})",
         {"Bad/Slider: field 'value'", "expected a number, got string"}},
        {R"({"type": "ParticleSystem", "fields": {"main": {"startSpeed": [1, 2, 3]}}})",
         {"Bad/ParticleSystem: field 'main.startSpeed'", "expected a number or a range [min, max]"}},
        {R"({"type": "ParticleSystem", "fields": {"main": {"startColor": {"min": "#FF0000"}}}})",
         {"field 'main.startColor'", "needs both \"min\" and \"max\""}},
        {R"({"type": "VirtualCamera", "fields": {"follow": {"object": "Bad/Nowhere"}}})",
         {"Bad/VirtualCamera: field 'follow'", "Bad/Nowhere"}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [{"type": "ShakeFeedback"}]}})",
         {"Bad/FeedbackPlayer: field 'feedbacks[0].type'", "unknown feedback type 'ShakeFeedback'",
          "PositionFeedback"}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [{"fields": {}}]}})",
         {"field 'feedbacks[0]'", "a feedback needs \"type\""}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [{"type": "SoundFeedback", "params": {}}]}})",
         {"field 'feedbacks[0].params'", "known keys: type, fields"}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [{"type": "SoundFeedback"},
             {"type": "PositionFeedback", "fields": {"timing": {"duration": "long"}}}]}})",
         {"field 'feedbacks[1].fields.timing.duration'", "expected a number, got string"}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [
             {"type": "SetActiveFeedback", "fields": {"atBegin": "On"}}]}})",
         {"field 'feedbacks[0].fields.atBegin'", "\"On\"", "Inactive"}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [
             {"type": "PositionFeedback", "fields": {"destination": "Bad/Child"}}]}})",
         {"field 'feedbacks[0].fields.destination'", "expected a point [x, y, z], a transform"}},
        {R"({"type": "FeedbackPlayer", "fields": {"feedbacks": [
             {"type": "ColorFeedback", "fields": {"target": {"object": "Bad/Child", "component": "Image"}}}]}})",
         {"field 'feedbacks[0].fields.target'", "Image"}},
        {R"({"type": "Animator", "fields": {"controller": {"object": "Bad"}}})",
         {"Bad/Animator: field 'controller'", "expected an asset path"}},
    };
    for (const ErrorCase& row : rows) {
        const std::string message = PrefabError(row);
        for (const char* fragment : row.fragments) {
            // EXPECT rather than ASSERT lets the remaining fragments and rows run after a
            // mismatch, and the output shows the whole message beside the JSON that caused it.
            EXPECT_NE(message.find(fragment), std::string::npos)
                << "expected \"" << fragment << "\" in: " << message << "\n  for " << row.components;
        }
    }
}

// Takes the members of the "fields" object without their outer braces and returns the error text,
// or the marker when the controller loads.
std::string ControllerError(const std::string& fields) {
    const std::string text = R"({"type": "AnimatorController", "fields": {)" + fields + "}}";
    try {
        Engine::Object* asset = ContentReader::ReadAsset(ContentReader::Parse(text, "Hero.json"), "Hero.json");
        // A successful read hands back an object that the test does not need, so it is released at
        // once. When the read throws there is no pointer to release.
        Engine::ObjectRegistry::Release(asset);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(read without an error)";
}

/// A controller with the parameters Run (bool) and Speed (float) and the states Idle and Walk.
std::string Usual(const char* rest) {
    // The text ends in a comma, so `rest` has to supply at least one more member. Having one Bool
    // and one Float lets the rows pair a condition mode with the wrong type, such as If with Speed
    // or Greater with Run.
    return std::string(R"("parameters": [{"name": "Run", "type": "Bool"}, {"name": "Speed", "type": "Float"}],
                          "states": [{"name": "Idle"}, {"name": "Walk"}], )") +
           rest;
}

TEST_F(EngineContentErrorTests, AControllerThatNamesWhatItDoesNotHaveFailsToLoad) {
    // Rows built with Usual keep valid parameters and states and break one reference or condition.
    // The last two bring their own lists, because there the mistake is in the names themselves:
    // the second "Run" is reported at parameters[1].
    const std::vector<std::pair<std::string, std::vector<const char*>>> rows = {
        {Usual(R"("defaultState": "Fly")"), {"field 'defaultState'", "no state is named 'Fly'"}},
        {Usual(R"("transitions": [{"from": "Idle", "to": "Fly"}])"), {"field 'transitions[0].to'", "'Fly'"}},
        {Usual(R"("transitions": [{"from": "Sit", "to": "Walk"}])"), {"field 'transitions[0].from'", "'Sit'"}},
        {Usual(R"("transitions": [{"fromAnyState": true, "to": "Walk",
            "conditions": [{"mode": "If", "parameter": "Run"}, {"mode": "If", "parameter": "Jump"}]}])"),
         {"field 'transitions[0].conditions[1].parameter'", "no parameter is named 'Jump'"}},
        {Usual(R"("transitions": [{"from": "Idle", "to": "Walk",
                                   "conditions": [{"mode": "If", "parameter": "Speed"}]}])"),
         {"field 'transitions[0].conditions[0].mode'", "'Speed'"}},
        {Usual(R"("transitions": [{"from": "Idle", "to": "Walk",
                                   "conditions": [{"mode": "Greater", "parameter": "Run"}]}])"),
         {"field 'transitions[0].conditions[0].mode'", "'Run'"}},
        {R"("parameters": [{"name": "Run"}, {"name": "Run"}])", {"field 'parameters[1].name'", "a name of its own"}},
        {R"("states": [{"name": "Idle"}, {"name": ""}])", {"field 'states[1].name'", "a name of its own"}},
    };
    for (const auto& [fields, fragments] : rows) {
        const std::string message = ControllerError(fields);
        for (const char* fragment : fragments) {
            EXPECT_NE(message.find(fragment), std::string::npos)
                << "expected \"" << fragment << "\" in: " << message << "\n  for " << fields;
        }
    }
    // The counterpart to the table: IfNot on a Bool and Less on a Float are correct pairings and
    // must load, so the mode check cannot pass the rows above by refusing every condition.
    EXPECT_EQ(ControllerError(Usual(R"("transitions": [{"from": "Idle", "to": "Walk",
                                   "conditions": [{"mode": "IfNot", "parameter": "Run"},
                                                  {"mode": "Less", "parameter": "Speed", "threshold": 2}]}])")),
              "(read without an error)");
}

} // namespace

namespace {

// Reads a sprite document whose texture path is the argument. The path is pasted into the JSON
// unescaped, so it must not contain quotes or backslashes.
std::string SpriteError(const std::string& texturePath) {
    const std::string text = R"({"type": "Sprite", "fields": {"texturePath": ")" + texturePath + R"(", "rect": [0, 0, 8, 8]}})";
    try {
        Engine::Object* asset = ContentReader::ReadAsset(ContentReader::Parse(text, "Sprites/Hero.json"), "Sprites/Hero.json");
        Engine::ObjectRegistry::Release(asset);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(read without an error)";
}

// A missing picture is bad content: it stops the load instead of leaving a hole on screen.
TEST_F(EngineContentErrorTests, ASpriteNamingAnImageThatIsNotThereFailsToLoad) {
    // Three separate reasons for refusal: a file with an accepted extension that is absent, an
    // extension that is not accepted, and a path that climbs out with "..".
    const std::vector<std::pair<std::string, std::vector<const char*>>> rows = {
        {"Images/hero.svg", {"Sprites/Hero.json", "field 'texturePath'", "'Images/hero.svg' does not exist"}},
        {"Images/tower.jpg", {"field 'texturePath'", "neither a .png nor a .svg"}},
        {"../outside/tower.png", {"field 'texturePath'", "not an asset path"}},
    };
    for (const auto& [path, fragments] : rows) {
        const std::string message = SpriteError(path);
        for (const char* fragment : fragments) {
            EXPECT_NE(message.find(fragment), std::string::npos)
                << "expected \"" << fragment << "\" in: " << message << "\n  for " << path;
        }
    }
    // An image that exists passes through the same document, which shows that the failures above
    // come from the path and not from the rest of the sprite.
    EXPECT_EQ(SpriteError("Images/tower.png"), "(read without an error)");
    EXPECT_EQ(SpriteError(""), "(read without an error)");
}

} // namespace
