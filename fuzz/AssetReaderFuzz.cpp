// Feeds arbitrary bytes to the content reader as the text of a settings, prefab or scene file,
// and builds what it accepts. Every rejection must be a ContentError; anything else (a crash,
// another exception, a sanitizer report) is a fault.
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Assets/TreeBuilder.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The values 0 and 3 leave a gap, so a constant's number is not its place in the name table: Fancy
// is entry 1 but has the value 3.
enum class FuzzKind { Plain = 0, Fancy = 3 };
constexpr std::array<Engine::EnumName<FuzzKind>, 2> DescribeEnum(FuzzKind) {
    return {{{"Plain", FuzzKind::Plain}, {"Fancy", FuzzKind::Fancy}}};
}

// Declared early because FuzzSettings holds a PrefabRef to it, while FuzzPart in turn holds a Ref
// to FuzzSettings.
class FuzzPart;

// The list element of both FuzzSettings and FuzzPart, so the same nested fields, an object
// reference among them, can be read inside an asset and inside an object tree.
struct FuzzRecord {
    static void Describe(Engine::FieldList<FuzzRecord>& fields) {
        fields.Field("count", &FuzzRecord::count)
            .Field("values", &FuzzRecord::values)
            .Field("anchor", &FuzzRecord::anchor);
    }
    std::int32_t count = 0;
    std::vector<float> values;
    Engine::Ref<Engine::Transform> anchor;
};

// No two fields share a type, so a single document can exercise many conversions: numbers of
// several widths, text, an enum, engine values, a nested list and two kinds of reference.
class FuzzSettings : public Engine::ScriptableObject {
  public:
    static void Describe(Engine::FieldList<FuzzSettings>& fields) {
        fields.Field("flag", &FuzzSettings::flag)
            .Field("big", &FuzzSettings::big)
            .Field("small", &FuzzSettings::small)
            .Field("ratio", &FuzzSettings::ratio)
            .Field("title", &FuzzSettings::title)
            .Field("label", &FuzzSettings::label)
            .Field("kind", &FuzzSettings::kind)
            .Field("tint", &FuzzSettings::tint)
            .Field("curve", &FuzzSettings::curve)
            .Field("records", &FuzzSettings::records)
            .Field("next", &FuzzSettings::next)
            .Field("part", &FuzzSettings::part);
    }
    bool flag = false;
    std::int64_t big = 0;
    // Holds 0 to 255, so a document can easily give a number, such as 300 or -1, that does not
    // fit.
    std::uint8_t small = 0;
    double ratio = 0.0;
    std::string title;
    // Keeps "no label" apart from an empty one, which title cannot do.
    std::optional<std::string> label;
    FuzzKind kind = FuzzKind::Plain;
    Engine::Color tint;
    Engine::AnimationCurve curve;
    std::vector<FuzzRecord> records;
    Engine::Ref<FuzzSettings> next;
    Engine::PrefabRef<FuzzPart> part;
};

// The component a prefab or scene document can name. Its references cover an object, a component
// of its own class, a list typed by the base class, and an asset.
class FuzzPart : public Engine::Behaviour {
  public:
    static void Describe(Engine::FieldList<FuzzPart>& fields) {
        fields.Field("offset", &FuzzPart::offset)
            .Field("turn", &FuzzPart::turn)
            .Field("extent", &FuzzPart::extent)
            .Field("target", &FuzzPart::target)
            .Field("peer", &FuzzPart::peer)
            .Field("others", &FuzzPart::others)
            .Field("records", &FuzzPart::records)
            .Field("settings", &FuzzPart::settings);
    }
    Engine::Vector3 offset;
    Engine::Quaternion turn;
    Engine::Vector4 extent;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<FuzzPart> peer;
    std::vector<Engine::Ref<Engine::Component>> others;
    std::vector<FuzzRecord> records;
    Engine::Ref<FuzzSettings> settings;
};

// Built on the first call and kept for the whole process, so each input steps the same driver.
Engine::HeadlessDriver& Driver() {
    static Engine::HeadlessDriver driver;
    return driver;
}

// Returns a value only so that it can initialise a static in the entry point, which makes it run
// once. The class names have to be registered before a document that uses them is read.
bool Setup() {
    Engine::ClassRegistry::Register<FuzzSettings>("FuzzSettings");
    Engine::ClassRegistry::Register<FuzzPart>("FuzzPart");
    // No asset folder: every asset reference fails as a ContentError, and no file is touched.
    Engine::AssetDatabase::SetRoot("/nonexistent/velmorine-fuzz-assets");
    Driver();
    return true;
}

// InstantiatePrefab and BuildScene both finish here, so that objects of one input do not pile up
// in the scene for the next. It goes by the scene's roots, so the callers need not keep pointers
// to what they built.
void DestroyEverything() {
    for (Engine::GameObject* root : Engine::Runtime::Instance().Scenes().ActiveScene().GetRootGameObjects()) {
        Engine::Object::Destroy(root);
    }
    Driver().Step();
}

/// A copy of the prefab, and a clone of that copy.
void InstantiatePrefab(std::shared_ptr<Engine::ObjectTree> tree) {
    auto* prefab = Engine::CreateObject<Engine::Prefab>("fuzz.prefab.json", std::move(tree));
    Engine::GameObject* copy = Engine::Instantiate(*prefab);
    // Cloned from the live copy, not from the prefab, so copying existing objects is exercised as
    // well as building from a tree.
    Engine::Instantiate(*copy);
    // The prefab is an asset and not a root object of the scene, so the loop in DestroyEverything
    // would not reach it.
    Engine::Object::Destroy(prefab);
    DestroyEverything();
}

void BuildScene(const Engine::ObjectTree& tree) {
    {
        // The inner block closes this scope before DestroyEverything steps the driver.
        Engine::ConstructionScope scope;
        Engine::TreeBuilder::Build(tree, nullptr);
    }
    DestroyEverything();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    // The bytes may contain NULs and have no terminator, so the length travels with the view.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const nlohmann::json document = Engine::ContentReader::Parse(text, "fuzz.json");
        // "root" is tested first, so a document with both "root" and "roots" is read as a prefab.
        // A document that is no object, such as [] or 42, goes to ReadAsset.
        if (document.is_object() && document.contains("root")) {
            InstantiatePrefab(Engine::ContentReader::ReadPrefab(document, "fuzz.prefab.json"));
        } else if (document.is_object() && document.contains("roots")) {
            BuildScene(*Engine::ContentReader::ReadScene(document, "fuzz.scene.json"));
        } else {
            // Nothing is built in the scene on this path, so the asset is released directly.
            Engine::ObjectRegistry::Release(Engine::ContentReader::ReadAsset(document, "fuzz.json"));
        }
    } catch (const Engine::ContentError&) {
        // Rejected content: the expected outcome for most inputs.
    }
    return 0;
}
