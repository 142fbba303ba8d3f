/*
 * Turns the JSON of content files into settings objects and object trees, and stops at the first
 * mistake with an error that names the place. Parse turns text into a document, which then goes to
 * ReadAsset, ReadPrefab or ReadScene. The two tree readers share TreeParser, which walks the nodes
 * depth first into one flat list and leaves component fields as raw JSON. Only when the whole tree
 * stands does Check read those fields, so a reference may name an object that comes later in the
 * file.
 */
#include "engine/Assets/ContentReader.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/FieldValues.h"
#include "engine/Assets/ReadContext.h"
#include "engine/Assets/ScriptableObject.h"
#include "engine/Assets/TreeResolver.h"
#include "engine/Platform/Errors.h"

#include <unordered_set>
#include <vector>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Inclusive: ReadSigned accepts a layer of 31 and refuses 32.
constexpr std::int64_t kLastLayer = 31;

/// "Settings/Game.asset.json" gives "Game".
std::string AssetName(const std::string& file) {
    const auto slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // The cut is at the first dot, so "Boss.v2.asset.json" gives "Boss", not "Boss.v2".
    return name.substr(0, name.find('.'));
}

void ExpectObject(ReadContext& context, const Json& value, const char* what) {
    if (!value.is_object()) {
        context.Fail(std::string("expected ") + what + ", got " + value.type_name());
    }
}

/// "Name" for the first of its name among the siblings, "Name[k]" for the k-th after it.
std::string Segment(const std::string& name, std::size_t earlier) {
    return earlier == 0 ? name : name + "[" + std::to_string(earlier) + "]";
}

// Fills an ObjectTree whose nodes refer to each other by index, a parent always before its
// children. Adding a node may move the whole vector, so indices are passed on and the node is
// fetched again.
class TreeParser {
  public:
    explicit TreeParser(ObjectTree& tree) : _tree(tree) {}

    void ParseNode(ReadContext& outer, const Json& value, std::int32_t parent) {
        ExpectObject(outer, value, "a game object {\"name\": ..., ...}");
        const std::size_t index = AddNode(outer, value, parent);
        ReadContext context(_tree.file, _tree.nodes[index].path);
        for (const auto& [key, item] : value.items()) {
            FieldScope scope(context, key);
            ReadNodeKey(context, index, key, item);
        }
        // Read after the loop, because ReadTransform refuses rect values unless node.rect is set,
        // and the loop is what sets it.
        if (const auto it = value.find("transform"); it != value.end()) {
            FieldScope scope(context, "transform");
            ReadTransform(context, _tree.nodes[index], *it);
        }
        if (const auto it = value.find("components"); it != value.end()) {
            FieldScope scope(context, "components");
            ReadComponents(context, index, *it);
        }
        if (const auto it = value.find("children"); it != value.end()) {
            FieldScope scope(context, "children");
            Detail::ExpectArray(context, *it);
            for (std::size_t i = 0; i < it->size(); ++i) {
                FieldScope item(context, i);
                // The recursive call may grow the node list and move its items, so only `index` is
                // used across it. For a document from Parse, MaxDepth bounds this recursion.
                ParseNode(context, (*it)[i], static_cast<std::int32_t>(index));
            }
        }
    }

  private:
    // `outer` is the context of the enclosing object or file, since this node has no path of its
    // own yet. A negative `parent` makes the node a root.
    std::size_t AddNode(ReadContext& outer, const Json& value, std::int32_t parent) {
        NodeTemplate node;
        if (const auto it = value.find("name"); it != value.end()) {
            FieldScope scope(outer, "name");
            node.name = Detail::ReadString(outer, *it);
            if (node.name.find('/') != std::string::npos) {
                outer.Fail("a name can't hold '/', which separates the names in object paths");
            }
        }
        std::vector<std::size_t>& siblings =
            parent < 0 ? _tree.roots : _tree.nodes[static_cast<std::size_t>(parent)].children;
        // Counts the siblings added so far under the same name. The third "Enemy" below "Root"
        // finds 2 and gets the path "Root/Enemy[2]", so the order of objects in the file decides
        // their paths.
        std::size_t earlier = 0;
        for (std::size_t sibling : siblings) {
            earlier += _tree.nodes[sibling].name == node.name ? 1 : 0;
        }
        const std::string segment = Segment(node.name, earlier);
        node.path = parent < 0 ? segment : _tree.nodes[static_cast<std::size_t>(parent)].path + "/" + segment;
        node.parent = parent;
        // `siblings` may point into an item of _tree.nodes, so it is written before the push_back
        // on that list, which can move the item. The size before the push is the slot the node
        // will take.
        const std::size_t index = _tree.nodes.size();
        siblings.push_back(index);
        _tree.nodes.push_back(std::move(node));
        return index;
    }

    // Handles the keys with a single plain value. The keys in the last test pass without action,
    // since AddNode and ParseNode read them; leaving one out would make it an unknown key.
    void ReadNodeKey(ReadContext& context, std::size_t index, const std::string& key, const Json& item) {
        NodeTemplate& node = _tree.nodes[index];
        if (key == "active") {
            node.active = Detail::ReadBool(context, item);
        } else if (key == "tag") {
            node.tag = Detail::ReadString(context, item);
        } else if (key == "layer") {
            node.layer = static_cast<std::int32_t>(Detail::ReadSigned(context, item, 0, kLastLayer));
        } else if (key == "rect") {
            node.rect = Detail::ReadBool(context, item);
        } else if (key != "name" && key != "transform" && key != "components" && key != "children") {
            context.Fail("unknown key; known keys: name, active, tag, layer, rect, transform, components, children");
        }
    }

    static void ReadTransform(ReadContext& context, NodeTemplate& node, const Json& value) {
        ExpectObject(context, value, "an object of transform values");
        for (const auto& [key, item] : value.items()) {
            FieldScope scope(context, key);
            if (key == "localPosition") {
                node.localPosition = Detail::ReadVector3(context, item);
            } else if (key == "localRotation") {
                node.localRotation = Detail::ReadRotation(context, item);
            } else if (key == "localScale") {
                node.localScale = Detail::ReadVector3(context, item);
            } else if (std::optional<Vector2>* rectValue = RectValue(node, key)) {
                if (!node.rect) {
                    context.Fail("only a rect transform has this value; give the object \"rect\": true");
                }
                *rectValue = Detail::ReadVector2(context, item);
            } else {
                context.Fail(
                    "unknown key; known keys: localPosition, localRotation, localScale, and for a rect transform "
                    "anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta");
            }
        }
    }

    // Finds the member a rect key writes to. Null means the key is not a rect value, which lets
    // the caller test and fetch in one step and go on to the unknown key error.
    static std::optional<Vector2>* RectValue(NodeTemplate& node, const std::string& key) {
        return key == "anchorMin"          ? &node.anchorMin
               : key == "anchorMax"        ? &node.anchorMax
               : key == "pivot"            ? &node.pivot
               : key == "anchoredPosition" ? &node.anchoredPosition
               : key == "sizeDelta"        ? &node.sizeDelta
                                           : nullptr;
    }

    void ReadComponents(ReadContext& context, std::size_t index, const Json& value) {
        Detail::ExpectArray(context, value);
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(context, i);
            ComponentTemplate component = ReadComponent(context, value[i]);
            NodeTemplate& node = _tree.nodes[index];
            // Components are numbered per class: a second SphereCollider on "Root/Enemy" gets
            // "Root/Enemy/SphereCollider[1]", whatever other components stand between the two.
            // Classes are compared by their ClassInfo pointer.
            std::size_t earlier = 0;
            for (const ComponentTemplate& other : node.components) {
                earlier += other.type == component.type ? 1 : 0;
            }
            component.path = node.path + "/" + Segment(component.type->name(), earlier);
            node.components.push_back(std::move(component));
        }
    }

    // Reads the type first and the rest in a second pass, because whether "enabled" is allowed
    // depends on the class.
    static ComponentTemplate ReadComponent(ReadContext& context, const Json& value) {
        ExpectObject(context, value, "a component {\"type\": ..., \"fields\": {...}}");
        const auto type = value.find("type");
        if (type == value.end()) {
            context.Fail("a component needs \"type\": the name of its class");
        }
        ComponentTemplate component;
        {
            FieldScope scope(context, "type");
            component.type = ComponentClass(context, Detail::ReadString(context, *type));
        }
        for (const auto& [key, item] : value.items()) {
            FieldScope scope(context, key);
            if (key == "enabled") {
                if (!component.type->isBehaviour()) {
                    context.Fail("a " + component.type->name() + " has no enabled flag");
                }
                component.enabled = Detail::ReadBool(context, item);
            } else if (key == "fields") {
                ExpectObject(context, item, "an object of field values");
                // Only the outer shape is checked here; unknown fields and wrong values surface in
                // Check.
                component.fields = item;
            } else if (key != "type") {
                context.Fail("unknown key; known keys: type, enabled, fields");
            }
        }
        return component;
    }

    // Does not return null: an unknown name, a settings class or a transform each end in an error.
    static const ClassInfo* ComponentClass(ReadContext& context, const std::string& name) {
        if (name == "Transform" || name == "RectTransform") {
            context.Fail("the transform is not listed among the components; give its values under \"transform\"");
        }
        const ClassInfo* type = ClassRegistry::Find(name);
        if (!type) {
            context.Fail("unknown component type '" + name + "'");
        }
        if (type->kind() != ClassInfo::Kind::Component) {
            context.Fail("'" + name + "' is a settings class, not a component");
        }
        return type;
    }

    ObjectTree& _tree;
};

} // namespace

Json ContentReader::Parse(std::string_view text, const std::string& file) {
    // One set of seen keys per object still open, innermost last. In {"a": {"b": 1}, "b": 2} the
    // two "b" land in different sets, so the text is accepted; {"b": 1, "b": 2} is refused.
    std::vector<std::unordered_set<std::string>> keys;
    const auto strict = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Tested while parsing, so a text that is too deep stops here and does not reach the
        // recursive ParseNode.
        if (depth > static_cast<int>(MaxDepth)) {
            throw ContentError(file + ": the content is nested more than " + std::to_string(MaxDepth) + " levels deep");
        }
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == Json::parse_event_t::object_end && !keys.empty()) {
            keys.pop_back();
        } else if (event == Json::parse_event_t::key && !keys.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            // Without this test the library would keep one of the two values and drop the other
            // silently.
            if (!keys.back().insert(key).second) {
                throw ContentError(file + ": the key '" + key + "' appears twice in one object");
            }
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), strict);
    } catch (const Json::exception& error) {
        // Only the parser's own errors are translated; a ContentError thrown by `strict` passes
        // through with its message unchanged.
        throw ContentError(file + ": not valid JSON: " + error.what());
    }
}

// Checks the class and the top-level keys before it creates the object, so a mistake in them
// leaves nothing to release.
Object* ContentReader::ReadAsset(const Json& document, const std::string& file) {
    ReadContext context(file, "");
    ExpectObject(context, document, "a settings object {\"type\": ..., \"fields\": {...}}");
    const auto type = document.find("type");
    if (type == document.end()) {
        context.Fail("a settings file needs \"type\": the name of its class");
    }
    const ClassInfo* info = nullptr;
    {
        FieldScope scope(context, "type");
        const std::string name = Detail::ReadString(context, *type);
        info = ClassRegistry::Find(name);
        if (!info) {
            context.Fail("unknown settings class '" + name + "'");
        }
        if (info->kind() != ClassInfo::Kind::Asset) {
            context.Fail("'" + name + "' is a component; components belong to prefabs and scenes");
        }
    }
    const Json* fields = nullptr;
    for (const auto& [key, item] : document.items()) {
        if (key == "fields") {
            fields = &item;
        } else if (key != "type") {
            FieldScope scope(context, key);
            context.Fail("unknown key; known keys: type, fields");
        }
    }
    context.SetObjectPath(info->name());
    Object* asset = info->CreateAsset();
    // The object exists from here on, so a way out by an exception must release it, or the failed
    // object would stay in the registry.
    try {
        asset->SetName(AssetName(file));
        if (fields) {
            info->ReadFields(asset, *fields, context);
        }
        // OnLoaded runs even when the file has no "fields", so the class defaults have to pass its
        // checks too.
        if (auto* settings = dynamic_cast<ScriptableObject*>(asset)) {
            try {
                settings->OnLoaded();
            } catch (const ContentError& error) {
                context.Fail(error.what()); // a validation failure still names the file
            }
        }
    } catch (const ContentError&) {
        ObjectRegistry::Release(asset);
        throw;
    } catch (const std::exception& error) {
        // Released before Fail, since Fail throws and nothing after it would run. Other exceptions
        // thus leave as a ContentError too, with the file and object in front.
        ObjectRegistry::Release(asset);
        context.Fail(DescribeException(error));
    }
    return asset;
}

std::shared_ptr<ObjectTree> ContentReader::ReadPrefab(const Json& document, const std::string& file) {
    ReadContext context(file, "");
    ExpectObject(context, document, "a prefab {\"root\": {...}}");
    for (const auto& [key, item] : document.items()) {
        if (key != "root") {
            FieldScope scope(context, key);
            context.Fail("unknown key; a prefab file holds only \"root\"");
        }
    }
    const auto root = document.find("root");
    if (root == document.end()) {
        context.Fail("a prefab file needs \"root\": its root game object");
    }
    auto tree = std::make_shared<ObjectTree>();
    tree->file = file;
    TreeParser parser(*tree);
    {
        FieldScope scope(context, "root");
        parser.ParseNode(context, *root, -1);
    }
    // Runs before the tree is handed out, so a caller gets a tree only if its component fields
    // could be read.
    Check(*tree);
    return tree;
}

std::shared_ptr<ObjectTree> ContentReader::ReadScene(const Json& document, const std::string& file) {
    ReadContext context(file, "");
    ExpectObject(context, document, "a scene {\"roots\": [...]}");
    for (const auto& [key, item] : document.items()) {
        if (key != "roots") {
            FieldScope scope(context, key);
            context.Fail("unknown key; a scene file holds only \"roots\"");
        }
    }
    auto tree = std::make_shared<ObjectTree>();
    tree->file = file;
    TreeParser parser(*tree);
    // A scene may leave out "roots" or give an empty list; the tree then has no nodes, whereas a
    // prefab without "root" is an error.
    if (const auto roots = document.find("roots"); roots != document.end()) {
        FieldScope scope(context, "roots");
        Detail::ExpectArray(context, *roots);
        for (std::size_t i = 0; i < roots->size(); ++i) {
            FieldScope item(context, i);
            parser.ParseNode(context, (*roots)[i], -1);
        }
    }
    Check(*tree);
    return tree;
}

// With a null object each value is read into a scratch variable and thrown away, so a run changes
// nothing in the tree and only its errors matter.
void ContentReader::Check(const ObjectTree& tree) {
    TreeResolver resolver(tree);
    for (const NodeTemplate& node : tree.nodes) {
        for (const ComponentTemplate& component : node.components) {
            // A context per component puts its path, such as "Root/Enemy/SphereCollider", in the
            // message; the shared resolver lets object references be looked up in this tree.
            ReadContext context(tree.file, component.path, &resolver);
            component.type->ReadFields(nullptr, component.fields, context);
        }
    }
}

} // namespace Engine
