/*
 * Feeds faulty content to the reader and checks that the error message leads an author to the
 * spot. Two helpers turn a load into its message: one goes through the asset database with a file,
 * the other parses text given in the test. Both tests then walk a table of sources and look for
 * the expected fragments in the message.
 */
#include "ContentTestClasses.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>

using namespace ContentTests;
using Engine::AssetDatabase;
using Engine::ContentError;

namespace {

using ContentReaderTest = ContentTest;

// Returns a harmless sentence when the load succeeds, so a missing error shows up as a lacking
// fragment with a readable message. Exceptions other than ContentError pass through and fail the
// test.
std::string LoadError(const std::string& path) {
    try {
        AssetDatabase::LoadAsset(path);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(loaded without an error)";
}

std::string ReadError(const std::string& text) {
    try {
        Engine::Object* asset =
            Engine::ContentReader::ReadAsset(Engine::ContentReader::Parse(text, "inline.json"), "inline.json");
        // Read directly and not through the asset database, so an asset that was read after all is
        // released here.
        Engine::ObjectRegistry::Release(asset);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(read without an error)";
}

struct ErrorCase {
    const char* source;
    // All fragments must occur, in whatever order. Partial texts leave the rest of the wording
    // free to change; a row with no fragments would accept any message.
    std::vector<const char*> fragments;
};

void ExpectFragments(const std::string& message, const ErrorCase& row) {
    // Uses a non-fatal check, so one run reports the missing fragments of all rows together with
    // the source they belong to.
    for (const char* fragment : row.fragments) {
        EXPECT_NE(message.find(fragment), std::string::npos)
            << row.source << "\n  message: " << message << "\n  lacks: " << fragment;
    }
}

TEST_F(ContentReaderTest, BadFilesFailNamingFileObjectPathAndField) {
    // The field path follows nesting, with list indexes counted from 0: '_rewards[1]._amount' is
    // the amount in the second reward. The misspelt '_sped' row also expects the near match
    // '_speed' in the message.
    const std::vector<ErrorCase> cases = {
        {"Broken/WrongType.prefab.json",
         {"Broken/WrongType.prefab.json: Gun/Launcher: field '_speed': expected a number, got string"}},
        {"Broken/WrongShape.prefab.json", {"Gun/Launcher: field '_size': expected an array of 3 numbers, got string"}},
        {"Broken/NestedWrongType.prefab.json",
         {"Gun/Launcher: field '_rewards[1]._amount': expected an integer, got string"}},
        {"Broken/UnknownField.prefab.json", {"Gun/Launcher: field '_sped': unknown field", "_speed"}},
        {"Broken/UnknownComponent.prefab.json",
         {"Broken/UnknownComponent.prefab.json: Gun/Stand: field 'components[0].type': unknown component type "
          "'Laser'"}},
        {"Broken/DanglingReference.prefab.json", {"Gun/Launcher: field '_muzzle': no object 'Gun/Nope' in this file"}},
        {"Broken/MissingComponent.prefab.json", {"field '_partner': the object 'Gun/Stand' has no Launcher"}},
        {"Broken/MissingAsset.prefab.json", {"field '_balance': the asset 'Settings/Nowhere.json' failed to load"}},
        {"Broken/WrongAssetType.json", {"Broken/WrongAssetType.json: Balance: field '_turret':", "not a prefab"}},
        {"Broken/Broken.scene.json", {"Oops/Launcher: field '_count': expected an integer, got 1.5"}},
    };
    for (const ErrorCase& row : cases) {
        ExpectFragments(LoadError(row.source), row);
    }
}

TEST_F(ContentReaderTest, ValuesOfTheWrongKindOrOutOfRangeAreRejected) {
    // The limits come from the field types: 3000000000 exceeds the 32-bit maximum of 2147483647,
    // and 1e300 fits a double but not a float, which ends near 3.4e38. A mood of 1 falls into the
    // gap between Calm = 0 and Angry = 2. The last row is cut off in the middle, so it fails in
    // Parse, before any class is looked up.
    const std::vector<ErrorCase> cases = {
        {R"({"type": "Balance", "fields": {"_levels": [1, 1.5]}})",
         {"field '_levels[1]': expected an integer, got 1.5"}},
        {R"({"type": "Balance", "fields": {"_levels": [3000000000]}})", {"field '_levels[0]'", "out of range"}},
        {R"({"type": "Balance", "fields": {"_damage": 1e300}})", {"out of range for a float"}},
        {R"({"type": "Balance", "fields": {"_mood": "Sad"}})",
         {"field '_mood': unknown Mood \"Sad\"; expected one of Calm, Angry"}},
        {R"({"type": "Balance", "fields": {"_mood": 1}})", {"1 is not a Mood"}},
        {R"({"type": "Balance", "fields": {"_tint": "#12"}})", {"field '_tint'", "#RRGGBB"}},
        {R"({"type": "Balance", "fields": {"_title": 7}})", {"field '_title': expected a string, got number"}},
        {R"({"type": "Balance", "fields": {"_falloff": [[0]]}})", {"field '_falloff[0]'"}},
        {R"({"type": "Balance", "fields": {"_next": "../Balance.json"}})",
         {"field '_next'", "may not leave the asset folder"}},
        {R"({"type": "Balance", "fields": {"_damage": 1, "_damage": 2}})",
         {"inline.json: the key '_damage' appears twice"}},
        {R"({"type": "Launcher"})", {"'Launcher' is a component"}},
        {R"({"type": "Balance", "extra": 1})", {"field 'extra': unknown key"}},
        {R"({"type": "Balance", "fields": {)", {"inline.json: not valid JSON"}},
    };
    for (const ErrorCase& row : cases) {
        ExpectFragments(ReadError(row.source), row);
    }
}

} // namespace
