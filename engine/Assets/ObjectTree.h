#pragma once
// The parsed and checked content of a prefab or scene file: its game objects in pre-order
// (every parent before its children), each with its transform, its components and their field
// values still as JSON. Objects are made from it by TreeBuilder; nothing here is live.
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ClassInfo;

struct ComponentTemplate {
    const ClassInfo* type = nullptr;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
    /// "Root/Child/ClassName" (with "[k]" for the k-th of one class on an object), for messages.
    std::string path;
};

struct NodeTemplate {
    std::string name = "GameObject";
    /// "Root/Child" (with "[k]" for the k-th of several siblings of one name).
    std::string path;
    bool active = true;
    std::string tag = "Untagged";
    std::int32_t layer = 0;
    bool rect = false;
    Vector3 localPosition = Vector3::zero();
    Quaternion localRotation = Quaternion::identity();
    Vector3 localScale = Vector3::one();
    std::optional<Vector2> anchorMin;
    std::optional<Vector2> anchorMax;
    std::optional<Vector2> pivot;
    std::optional<Vector2> anchoredPosition;
    std::optional<Vector2> sizeDelta;
    std::vector<ComponentTemplate> components;
    /// Index of the parent node, or -1 for a root.
    std::int32_t parent = -1;
    std::vector<std::size_t> children;
};

class ObjectTree {
  public:
    /// The file's path under the asset root, for messages.
    std::string file;
    std::vector<NodeTemplate> nodes;
    std::vector<std::size_t> roots;

    /// The node a reference path names: root name first, then child names, each optionally
    /// with "[k]" for the k-th object of that name among its siblings.
    std::optional<std::size_t> Find(std::string_view path) const;
};

} // namespace Engine
