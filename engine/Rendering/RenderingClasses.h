#pragma once
// The rendering facility's content classes, and the authoring helpers the engine's facilities
// share (rendering, UI and animation describe their classes with them):
//
//  - PropertyList<T>: a Describe builder for classes whose authored values must go through
//    their setters: a value that is checked or clamped, or one with state that follows from it
//    (a text parsed into runs, a controller bound by its animator, a layer name turned into an
//    id). Such a class declares `static void Describe(PropertyList<T>&)` and specialises
//    FieldsOf<T> to PropertyFieldsOf<T>; plain members are still declared with Field.
//  - Readers for Rect, MinMax, MinMaxColor and sorting layer names, found by the field
//    registry through argument-dependent lookup like its own readers:
//        Rect                [x, y, width, height]
//        MinMax              a number (constant), or [min, max] / {"min": a, "max": b} (a range)
//        MinMaxColor         a colour (constant), or {"min": colour, "max": colour} (a range)
//        SortingLayerByName  the name of a layer the project has (SortingLayer::SetLayers)
//        ImageFileName       the path of a PNG or SVG file under the asset root ("" for none)
#include "engine/Assets/FieldList.h"
#include "engine/Math/Rect.h"
#include "engine/Rendering/MinMax.h"
#include "engine/Rendering/SortingLayer.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Registers the rendering components (SpriteRenderer, LineRenderer, TrailRenderer,
/// ParticleSystem, TextMeshRenderer, SortingGroup, Camera, VirtualCamera) and assets (Sprite,
/// Material, Font, SpriteAsset) with ClassRegistry. Idempotent.
void RegisterRenderingClasses();

/// A sorting layer, named in content, kept as its id (so a copy keeps the very layer).
struct SortingLayerByName {
    int id = SortingLayer::kDefaultId;
};

/// An image file that content names. A name that does not lead to an image is bad content, so
/// the reader refuses it at load instead of leaving a hole in the picture.
struct ImageFileName {
    std::string path;
};

void ReadValue(ReadContext& context, const nlohmann::json& value, Rect& out);
void ReadValue(ReadContext& context, const nlohmann::json& value, MinMax& out);
void ReadValue(ReadContext& context, const nlohmann::json& value, MinMaxColor& out);
/// Fails for a name that is not one of the project's sorting layers.
void ReadValue(ReadContext& context, const nlohmann::json& value, SortingLayerByName& out);
/// Fails for a path outside the asset root, a file that does not exist, or one that is neither
/// a PNG nor an SVG image by its name.
void ReadValue(ReadContext& context, const nlohmann::json& value, ImageFileName& out);

template <typename T> class PropertyList {
  public:
    template <typename Owner, typename Value> PropertyList& Field(std::string key, Value Owner::*member) {
        FieldList<T> plain;
        plain.Field(std::move(key), member);
        Append(plain.Take());
        return *this;
    }

    template <typename Base> PropertyList& Inherit() {
        FieldList<T> plain;
        plain.template Inherit<Base>();
        Append(plain.Take());
        return *this;
    }

    /// A value read and copied through accessors: `get(const T&)` gives the current value,
    /// `set(T&, V)` applies one. The file's value is read over the current one, so a record
    /// keeps what the file leaves out; a copy gets the original's value through `set`.
    template <typename V, typename Get, typename Set> PropertyList& Property(std::string key, Get get, Set set) {
        FieldInfo info;
        info.key = std::move(key);
        info.read = [get, set](void* object, const nlohmann::json& value, ReadContext& context) {
            T* self = static_cast<T*>(object);
            V read = self ? V(std::invoke(get, std::as_const(*self))) : V{};
            ReadValue(context, value, read);
            if (self) {
                std::invoke(set, *self, std::move(read));
            }
        };
        info.clone = [get, set](const void* from, void* to, CloneContext& context) {
            const V original(std::invoke(get, *static_cast<const T*>(from)));
            V copy{};
            CloneValue(original, copy, context);
            std::invoke(set, *static_cast<T*>(to), std::move(copy));
        };
        _fields.push_back(std::move(info));
        return *this;
    }

    std::vector<FieldInfo> Take() { return std::move(_fields); }

  private:
    void Append(std::vector<FieldInfo> fields) {
        for (FieldInfo& field : fields) {
            _fields.push_back(std::move(field));
        }
    }

    std::vector<FieldInfo> _fields;
};

namespace Detail {
/// Throws InvalidOperationError when two fields share a key.
void RequireUniqueKeys(const std::vector<FieldInfo>& fields);
} // namespace Detail

/// The fields of a class that describes itself with a PropertyList, built once.
template <typename T> const std::vector<FieldInfo>& PropertyFieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        PropertyList<T> list;
        T::Describe(list);
        std::vector<FieldInfo> taken = list.Take();
        Detail::RequireUniqueKeys(taken);
        return taken;
    }();
    return fields;
}

} // namespace Engine
