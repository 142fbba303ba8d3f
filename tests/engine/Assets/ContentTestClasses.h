/*
 * Gives the content tests a data asset, two components and a nested struct that between them cover
 * scalars, enums, lists, curves, asset references and references inside a prefab. Each class names
 * its readable fields in a static Describe, and those names are the keys the JSON files use. The
 * fixture registers the classes and then points the asset database at the test folder, so both are
 * in place before a test loads anything.
 */
#pragma once
// Small authored classes for the asset and scene tests, registered under their own names, and a
// fixture that points the asset database at the test content beside this file.
#include "Support/EngineTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Objects/GameObject.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ContentTests {

// The values leave a gap at 1, which gives the reader tests a number that is no Mood.
enum class Mood { Calm = 0, Angry = 2 };
// The parameter merely selects the overload for this enum; its value is unused. The names are the
// spellings accepted in JSON and listed in the error for an unknown one.
constexpr std::array<Engine::EnumName<Mood>, 2> DescribeEnum(Mood) {
    return {{{"Calm", Mood::Calm}, {"Angry", Mood::Angry}}};
}

// Balance refers to Launcher and Launcher to Balance, so one of them has to be declared ahead.
class Launcher;

class Balance : public Engine::ScriptableObject {
  public:
    // A name here must match the key in the content files; a key without an entry is reported as
    // an unknown field.
    static void Describe(Engine::FieldList<Balance>& fields) {
        fields.Field("_damage", &Balance::_damage)
            .Field("_title", &Balance::_title)
            .Field("_mood", &Balance::_mood)
            .Field("_tint", &Balance::_tint)
            .Field("_falloff", &Balance::_falloff)
            .Field("_levels", &Balance::_levels)
            .Field("_next", &Balance::_next)
            .Field("_turret", &Balance::_turret);
    }
    // The initialisers serve as the values for keys missing from a file, and tests check several
    // of them, so changing one changes expected results.
    float _damage = 1.0f;
    std::optional<std::string> _title;
    Mood _mood = Mood::Calm;
    Engine::Color _tint = Engine::Color::white();
    Engine::AnimationCurve _falloff;
    std::vector<std::int32_t> _levels;
    Engine::Ref<Balance> _next;
    Engine::PrefabRef<Launcher> _turret;
};

// A plain struct, not an engine object: it lives inside its owner's list, and its reference has to
// be resolved through that list.
struct Reward {
    static void Describe(Engine::FieldList<Reward>& fields) {
        fields.Field("_id", &Reward::_id).Field("_amount", &Reward::_amount).Field("_anchor", &Reward::_anchor);
    }
    std::string _id;
    std::int32_t _amount = 1;
    Engine::Ref<Engine::Transform> _anchor;
};

class Sighting;

/// Its Awake notes what of the copy it can see.
class Launcher : public Engine::Behaviour {
  public:
    static void Describe(Engine::FieldList<Launcher>& fields) {
        fields.Field("_speed", &Launcher::_speed)
            .Field("_count", &Launcher::_count)
            .Field("_size", &Launcher::_size)
            .Field("_muzzle", &Launcher::_muzzle)
            .Field("_balance", &Launcher::_balance)
            .Field("_rewards", &Launcher::_rewards)
            .Field("_targets", &Launcher::_targets)
            .Field("_partner", &Launcher::_partner);
    }
    // Defined further down, since it looks for a Sighting, which is not yet complete here.
    void Awake() override;

    float _speed = 4.0f;
    std::int32_t _count = 3;
    Engine::Vector3 _size = Engine::Vector3::one();
    Engine::Ref<Engine::Transform> _muzzle;
    Engine::Ref<Balance> _balance;
    std::vector<Reward> _rewards;
    std::vector<Engine::Ref<Engine::GameObject>> _targets;
    Engine::Ref<Launcher> _partner;

    // Both flags are left out of Describe, so a copy does not take them over from its original;
    // they tell whether the copy's own Awake has run.
    bool awoken = false;
    bool sawSightingInAwake = false;
};

class Sighting : public Engine::Behaviour {
  public:
    static void Describe(Engine::FieldList<Sighting>& fields) { fields.Field("_launcher", &Sighting::_launcher); }
    Engine::Ref<Launcher> _launcher;
};

inline void Launcher::Awake() {
    awoken = true;
    // A Sighting on a child is found only if the children exist by now, which makes this a probe
    // for Awake running too early.
    sawSightingInAwake = gameObject().GetComponentInChildren<Sighting>(true) != nullptr;
}

// Called before each test, so registering the same name repeatedly in one process has to be
// harmless.
inline void RegisterContentTestClasses() {
    Engine::ClassRegistry::Register<Balance>("Balance");
    Engine::ClassRegistry::Register<Launcher>("Launcher");
    Engine::ClassRegistry::Register<Sighting>("Sighting");
}

// VELMORINE_TESTS_DIR has to come from the build as a string with the tests folder, which makes
// the root independent of the working directory.
inline std::string ContentRoot() {
    return ((std::filesystem::path(VELMORINE_TESTS_DIR) / "engine/Assets") / "content").string();
}

class ContentTest : public EngineTests::EngineTest {
  protected:
    void SetUp() override {
        RegisterContentTestClasses();
        Engine::AssetDatabase::SetRoot(ContentRoot());
    }
    // The root is shared by the whole process, so it is put back for tests of other fixtures.
    void TearDown() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }
};

} // namespace ContentTests
