#pragma once
// Reads the text of content files into checked templates and settings objects. Strict: a key
// the format does not know, a value of the wrong kind, an unknown class, a reference that does
// not resolve are ContentErrors naming the file, the object path and the field. The asset
// database calls it for each file; it also reads text given directly (tests, fuzzing).
#include "engine/Assets/ObjectTree.h"

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

class Object;

class ContentReader {
  public:
    /// Deepest nesting of arrays and objects a content file may have.
    static constexpr std::size_t MaxDepth = 200;

    /// Parses JSON text; a syntax error, a key repeated in one object or nesting deeper than
    /// MaxDepth is a ContentError naming the file.
    static nlohmann::json Parse(std::string_view text, const std::string& file);

    /// A settings object from {"type": "ClassName", "fields": {...}}: a new registry-owned
    /// object of that class (released again when reading fails).
    static Object* ReadAsset(const nlohmann::json& document, const std::string& file);
    /// The tree of a prefab file, {"root": node}, checked (see Check).
    static std::shared_ptr<ObjectTree> ReadPrefab(const nlohmann::json& document, const std::string& file);
    /// The tree of a scene file, {"roots": [node, ...]}, checked.
    static std::shared_ptr<ObjectTree> ReadScene(const nlohmann::json& document, const std::string& file);

    /// Reads every component's fields without making any object: references inside the file
    /// are resolved against the tree, referenced assets are loaded.
    static void Check(const ObjectTree& tree);
};

} // namespace Engine
