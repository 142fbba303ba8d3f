// Feeds arbitrary bytes to the asset database as several content files that name each other:
// the input is cut at each NUL byte into the texts of "a.json", "b.json", "c.json" and
// "p.prefab.json", and "a.json" is loaded, following its references into the others (chains,
// cycles, missing files, wrong kinds of asset). Every rejection must be a ContentError.
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

class FuzzBehaviour;

class FuzzLinked : public Engine::ScriptableObject {
  public:
    static void Describe(Engine::FieldList<FuzzLinked>& fields) {
        fields.Field("count", &FuzzLinked::count)
            .Field("ratio", &FuzzLinked::ratio)
            .Field("name", &FuzzLinked::name)
            .Field("next", &FuzzLinked::next)
            .Field("all", &FuzzLinked::all)
            .Field("part", &FuzzLinked::part);
    }
    std::int32_t count = 0;
    float ratio = 0.0f;
    std::string name;
    Engine::Ref<FuzzLinked> next;
    std::vector<Engine::Ref<FuzzLinked>> all;
    Engine::PrefabRef<FuzzBehaviour> part;
};

class FuzzBehaviour : public Engine::Behaviour {
  public:
    static void Describe(Engine::FieldList<FuzzBehaviour>& fields) {
        fields.Field("settings", &FuzzBehaviour::settings).Field("peer", &FuzzBehaviour::peer).Field("offset", &FuzzBehaviour::offset);
    }
    Engine::Ref<FuzzLinked> settings;
    Engine::Ref<FuzzBehaviour> peer;
    Engine::Vector3 offset;
};

const std::array<const char*, 4> kFiles = {"a.json", "b.json", "c.json", "p.prefab.json"};

std::filesystem::path Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmorine-fuzz-content-" + std::to_string(::getpid()));
    return root;
}

Engine::HeadlessDriver& Driver() {
    static Engine::HeadlessDriver driver;
    return driver;
}

bool Setup() {
    Engine::ClassRegistry::Register<FuzzLinked>("FuzzLinked");
    Engine::ClassRegistry::Register<FuzzBehaviour>("FuzzBehaviour");
    std::filesystem::create_directories(Root());
    Engine::AssetDatabase::SetRoot(Root().string());
    Driver();
    return true;
}

void WriteFiles(std::string_view input) {
    for (const char* file : kFiles) {
        const std::size_t cut = input.find('\0');
        std::ofstream(Root() / file, std::ios::binary | std::ios::trunc) << input.substr(0, cut);
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    WriteFiles(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        auto* settings = Engine::AssetDatabase::Load<FuzzLinked>("a.json");
        if (const auto* part = settings->part.TryGet()) {
            Engine::Instantiate(*part);
        }
    } catch (const Engine::ContentError&) {
        // Rejected content: the expected outcome for most inputs.
    }
    Engine::Runtime::Instance().Reset(); // every asset released: the next input loads afresh
    return 0;
}
