/*
 * Maps the rendering classes to their authored form: readers turn JSON values into engine types,
 * Describe functions list which key fills which member, and a final function registers the classes
 * by name. A field's type selects its ReadValue overload, so the checks for layers, images and
 * ranges run while content is read. Classes with a PropertyList go through PropertyFieldsOf, which
 * builds the list once and rejects repeated keys; the others use a plain FieldList. Keys are the
 * contract with content, so a member can be renamed freely but its key cannot.
 */
#include "engine/Rendering/RenderingClasses.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Platform/Errors.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Font.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteAsset.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/TextMeshRenderer.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/Storage/FileSystem.h"

namespace Engine {

// --- value readers ---------------------------------------------------------------------------

namespace {

using Json = nlohmann::json;

/// The ends of a range given as {"min": a, "max": b}; both are required.
template <typename V> void ReadRangeObject(ReadContext& context, const Json& value, V& min, V& max) {
    // Presence is tracked apart from the values, because an end that is left out keeps whatever
    // the caller put there and would look valid. {"min": 2} therefore fails even though max
    // already holds a number.
    bool hasMin = false;
    bool hasMax = false;
    for (const auto& [key, item] : value.items()) {
        FieldScope scope(context, key);
        if (key == "min") {
            ReadValue(context, item, min);
            hasMin = true;
        } else if (key == "max") {
            ReadValue(context, item, max);
            hasMax = true;
        } else {
            context.Fail("unknown key in a range; known keys: min, max");
        }
    }
    if (!hasMin || !hasMax) {
        context.Fail("a range needs both \"min\" and \"max\"");
    }
}

std::string LayerNames() {
    std::string names;
    for (const SortingLayer::Layer& layer : SortingLayer::layers()) {
        names += (names.empty() ? "" : ", ") + layer.name;
    }
    return names;
}

} // namespace

// The Vector4 only carries the four numbers: [1, 2, 30, 40] becomes x 1, y 2, width 30 and height
// 40.
void ReadValue(ReadContext& context, const Json& value, Rect& out) {
    const Vector4 rect = Detail::ReadVector4(context, value);
    out = Rect(rect.x, rect.y, rect.z, rect.w);
}

// The JSON shape picks the case: 2 is a constant, while [1, 3] and {"min": 1, "max": 3} are the
// same range. An array of any length but two falls through to the error.
void ReadValue(ReadContext& context, const Json& value, MinMax& out) {
    if (value.is_number() || value.is_string()) {
        out = MinMax::Constant(static_cast<float>(Detail::ReadNumber(context, value, true)));
    } else if (value.is_array() && value.size() == 2) {
        const Vector2 ends = Detail::ReadVector2(context, value);
        out = MinMax::Range(ends.x, ends.y);
    } else if (value.is_object()) {
        float min = 0.0f;
        float max = 0.0f;
        ReadRangeObject(context, value, min, max);
        out = MinMax::Range(min, max);
    } else {
        context.Fail(std::string("expected a number or a range [min, max], got ") + value.type_name());
    }
}

// Only an object means a range. Every other value goes to the colour reader, so the two-element
// array that MinMax accepts has no counterpart here.
void ReadValue(ReadContext& context, const Json& value, MinMaxColor& out) {
    if (value.is_object()) {
        Color min;
        Color max;
        ReadRangeObject(context, value, min, max);
        out = MinMaxColor::Range(min, max);
    } else {
        out = MinMaxColor(Detail::ReadColor(context, value));
    }
}

// A negative id means the name is unknown. The lookup happens while reading, so the field's setter
// receives an id, and the message lists the valid names for whoever wrote the content.
void ReadValue(ReadContext& context, const Json& value, SortingLayerByName& out) {
    const std::string name = Detail::ReadString(context, value);
    out.id = SortingLayer::NameToID(name);
    if (out.id < 0) {
        context.Fail("unknown sorting layer '" + name + "'; the layers are: " + LayerNames());
    }
}

// An empty path is accepted at once as no image. Otherwise the suffix is checked first, then the
// path's place under the asset root, and the disk last, because the existence test needs the
// resolved path.
void ReadValue(ReadContext& context, const Json& value, ImageFileName& out) {
    out.path = Detail::ReadString(context, value);
    if (out.path.empty()) {
        return;
    }
    // The length test must come first: for the path "a" and the suffix ".png" the subtraction 1 -
    // 4 would wrap to a huge offset, which makes compare throw. The match is case-sensitive, so
    // "hero.PNG" is refused.
    const auto endsWith = [&](std::string_view suffix) {
        return out.path.size() >= suffix.size() && out.path.compare(out.path.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (!endsWith(".png") && !endsWith(".svg")) {
        context.Fail("the image '" + out.path + "' is neither a .png nor a .svg file");
    }
    std::string fullPath;
    // FullPath reports a bad path by throwing. It is caught here so that the message goes through
    // the context like the other failures.
    try {
        fullPath = AssetDatabase::FullPath(out.path);
    } catch (const ContentError& error) {
        context.Fail(error.what());
    }
    if (!FileSystem::Exists(fullPath)) {
        context.Fail("the image '" + out.path + "' does not exist (looked for '" + fullPath + "')");
    }
}

// Compares every pair, so 8 fields take 28 comparisons, which matters little because
// PropertyFieldsOf calls this once per class. The list also holds what Inherit appended, so a key
// that repeats one of the base class is caught too.
void Detail::RequireUniqueKeys(const std::vector<FieldInfo>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (fields[i].key == fields[j].key) {
                throw InvalidOperationError("The field '" + fields[i].key + "' is declared twice.");
            }
        }
    }
}

// --- renderers ---------------------------------------------------------------------------------

template <> const std::vector<FieldInfo>& FieldsOf<Renderer>() {
    // Renderer describes itself with a PropertyList, so it needs this specialisation to reach
    // PropertyFieldsOf. The returned reference stays valid because the list there is a
    // function-local static.
    return PropertyFieldsOf<Renderer>();
}

// The SortingLayerByName reader has already resolved the name, so the setter takes the id. An
// unknown name is thus a read failure here, not the warning that SetSortingLayerName logs.
void Renderer::Describe(PropertyList<Renderer>& fields) {
    fields
        .Property<SortingLayerByName>(
            "sortingLayerName", [](const Renderer& renderer) { return SortingLayerByName{renderer.sortingLayerID()}; },
            [](Renderer& renderer, SortingLayerByName layer) { renderer.SetSortingLayerID(layer.id); })
        .Field("sortingOrder", &Renderer::_sortingOrder)
        // The shared material only: a copy makes its own instance when it needs one.
        .Field("material", &Renderer::_shared);
}

// Inherit brings in Renderer's keys (sortingLayerName, sortingOrder, material), so a derived class
// lists only its own. The members below are filled directly, without a setter.
void SpriteRenderer::Describe(FieldList<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("drawMode", &SpriteRenderer::_drawMode)
        .Field("size", &SpriteRenderer::_size);
}

void LineRenderer::Describe(FieldList<LineRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("startWidth", &LineRenderer::_startWidth)
        .Field("endWidth", &LineRenderer::_endWidth)
        .Field("widthMultiplier", &LineRenderer::_widthMultiplier)
        .Field("startColor", &LineRenderer::_startColor)
        .Field("endColor", &LineRenderer::_endColor)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("loop", &LineRenderer::_loop);
}

void TrailRenderer::Describe(FieldList<TrailRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Field("time", &TrailRenderer::_time)
        .Field("startWidth", &TrailRenderer::_startWidth)
        .Field("endWidth", &TrailRenderer::_endWidth)
        .Field("startColor", &TrailRenderer::_startColor)
        .Field("endColor", &TrailRenderer::_endColor)
        .Field("emitting", &TrailRenderer::_emitting)
        .Field("minVertexDistance", &TrailRenderer::_minVertexDistance);
}

template <> const std::vector<FieldInfo>& FieldsOf<TextMeshRenderer>() {
    return PropertyFieldsOf<TextMeshRenderer>();
}

// Text, font size and the rich text switch go through their setters on both read and copy, so
// state that a setter derives from them follows. Turning one of them into a plain Field would skip
// its setter.
void TextMeshRenderer::Describe(PropertyList<TextMeshRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Property<std::string>("text", &TextMeshRenderer::text, &TextMeshRenderer::SetText)
        .Property<float>("fontSize", &TextMeshRenderer::fontSize, &TextMeshRenderer::SetFontSize)
        .Property<bool>("richText", &TextMeshRenderer::richText, &TextMeshRenderer::SetRichText)
        .Field("color", &TextMeshRenderer::_color)
        .Field("alignment", &TextMeshRenderer::_alignment)
        .Field("font", &TextMeshRenderer::_font)
        .Field("spriteAsset", &TextMeshRenderer::_spriteAsset)
        .Field("rectSize", &TextMeshRenderer::_rectSize);
}

// --- particles ---------------------------------------------------------------------------------

void ParticleMainModule::Describe(FieldList<ParticleMainModule>& fields) {
    // These keys sit in the nested object that ParticleSystem names "main". useUnscaledTime
    // decides in RenderSystem::Step which delta time the system is advanced by.
    fields.Field("duration", &ParticleMainModule::duration)
        .Field("looping", &ParticleMainModule::looping)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startRotation", &ParticleMainModule::startRotation)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
        .Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .Field("stopAction", &ParticleMainModule::stopAction);
}

void ParticleBurst::Describe(FieldList<ParticleBurst>& fields) {
    fields.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycleCount", &ParticleBurst::cycleCount)
        .Field("repeatInterval", &ParticleBurst::repeatInterval)
        .Field("probability", &ParticleBurst::probability);
}

void ParticleEmissionModule::Describe(FieldList<ParticleEmissionModule>& fields) {
    fields.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Describe(FieldList<ParticleShapeModule>& fields) {
    fields.Field("enabled", &ParticleShapeModule::enabled)
        .Field("shapeType", &ParticleShapeModule::shapeType)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("radiusThickness", &ParticleShapeModule::radiusThickness)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("scale", &ParticleShapeModule::scale)
        .Field("position", &ParticleShapeModule::position)
        .Field("rotation", &ParticleShapeModule::rotation);
}

// Keys need to be unique only within their own object, so startColor here does not clash with the
// one in the main module, and four modules can each have their own "enabled".
void ParticleColorOverLifetimeModule::Describe(FieldList<ParticleColorOverLifetimeModule>& fields) {
    fields.Field("enabled", &ParticleColorOverLifetimeModule::enabled)
        .Field("startColor", &ParticleColorOverLifetimeModule::startColor)
        .Field("endColor", &ParticleColorOverLifetimeModule::endColor);
}

void ParticleSizeOverLifetimeModule::Describe(FieldList<ParticleSizeOverLifetimeModule>& fields) {
    fields.Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
        .Field("size", &ParticleSizeOverLifetimeModule::size);
}

// Each module is a single field whose own Describe above covers the nested object, so adding a
// setting to a module needs no change here.
void ParticleSystem::Describe(FieldList<ParticleSystem>& fields) {
    fields.Inherit<Renderer>()
        .Field("main", &ParticleSystem::_main)
        .Field("emission", &ParticleSystem::_emission)
        .Field("shape", &ParticleSystem::_shape)
        .Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("useAutoRandomSeed", &ParticleSystem::_useAutoRandomSeed)
        .Field("randomSeed", &ParticleSystem::_randomSeed);
}

// --- sorting and cameras -------------------------------------------------------------------------

template <> const std::vector<FieldInfo>& FieldsOf<SortingGroup>() {
    return PropertyFieldsOf<SortingGroup>();
}

// A group does not inherit Renderer's fields; it declares the two sorting keys itself under the
// same names. The layer uses the same reader, so an unknown name fails in the same way.
void SortingGroup::Describe(PropertyList<SortingGroup>& fields) {
    fields
        .Property<SortingLayerByName>(
            "sortingLayerName", [](const SortingGroup& group) { return SortingLayerByName{group.sortingLayerID()}; },
            [](SortingGroup& group, SortingLayerByName layer) { group.SetSortingLayerID(layer.id); })
        .Field("sortingOrder", &SortingGroup::_sortingOrder);
}

// The clip plane keys differ from their members: nearClipPlane fills _near and farClipPlane fills
// _far. The virtual camera's lens uses the same key names for the values the two have in common.
void Camera::Describe(FieldList<Camera>& fields) {
    fields.Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearClipPlane", &Camera::_near)
        .Field("farClipPlane", &Camera::_far)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("depth", &Camera::_depth)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("rect", &Camera::_rect);
}

void VirtualCamera::Lens::Describe(FieldList<Lens>& fields) {
    fields.Field("fieldOfView", &Lens::fieldOfView)
        .Field("orthographicSize", &Lens::orthographicSize)
        .Field("nearClipPlane", &Lens::nearClipPlane)
        .Field("farClipPlane", &Lens::farClipPlane);
}

// The lens is a nested object described by Lens::Describe. overrideLens is a separate key, so
// giving a lens does not by itself set the flag.
void VirtualCamera::Describe(FieldList<VirtualCamera>& fields) {
    fields.Field("follow", &VirtualCamera::_follow)
        .Field("lookAt", &VirtualCamera::_lookAt)
        .Field("priority", &VirtualCamera::_priority)
        .Field("followOffset", &VirtualCamera::_followOffset)
        .Field("followDamping", &VirtualCamera::_followDamping)
        .Field("overrideLens", &VirtualCamera::_overrideLens)
        .Field("lens", &VirtualCamera::_lens);
}

// --- assets --------------------------------------------------------------------------------------

template <> const std::vector<FieldInfo>& FieldsOf<Sprite>() {
    return PropertyFieldsOf<Sprite>();
}

// Wrapping the path in ImageFileName selects the reader that refuses a missing or unsupported
// file. A copy goes through SetTexturePath as well, but not through that reader, so the file is
// not looked up again by it.
void Sprite::Describe(PropertyList<Sprite>& fields) {
    fields
        .Property<ImageFileName>(
            "texturePath", [](const Sprite& sprite) { return ImageFileName{sprite.texturePath()}; },
            [](Sprite& sprite, ImageFileName image) { sprite.SetTexturePath(std::move(image.path)); })
        .Field("rect", &Sprite::_textureRect)
        .Field("pivot", &Sprite::_pivot)
        .Property<float>("pixelsPerUnit", &Sprite::pixelsPerUnit, &Sprite::SetPixelsPerUnit)
        .Field("border", &Sprite::_border)
        .Field("shape", &Sprite::_shape)
        .Field("shapeColor", &Sprite::_shapeColor);
}

void Material::Describe(FieldList<Material>& fields) {
    fields.Field("color", &Material::_color)
        .Field("blend", &Material::_blend)
        .Field("shaderName", &Material::_shaderName);
}

void Font::Describe(FieldList<Font>& fields) {
    fields.Field("path", &Font::_path).Field("size", &Font::_size);
}

void SpriteAsset::Describe(FieldList<SpriteAsset>& fields) {
    fields.Field("sprites", &SpriteAsset::_sprites);
}

// --- registration --------------------------------------------------------------------------------

void RegisterRenderingClasses() {
    // Renderer is absent because it is only a base with a protected constructor; its fields arrive
    // through Inherit. The particle modules and the lens are absent too, being parts of the
    // component that holds them.
    ClassRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ClassRegistry::Register<LineRenderer>("LineRenderer");
    ClassRegistry::Register<TrailRenderer>("TrailRenderer");
    ClassRegistry::Register<ParticleSystem>("ParticleSystem");
    ClassRegistry::Register<TextMeshRenderer>("TextMeshRenderer");
    ClassRegistry::Register<SortingGroup>("SortingGroup");
    ClassRegistry::Register<Camera>("Camera");
    ClassRegistry::Register<VirtualCamera>("VirtualCamera");
    ClassRegistry::Register<Sprite>("Sprite");
    ClassRegistry::Register<Material>("Material");
    ClassRegistry::Register<Font>("Font");
    ClassRegistry::Register<SpriteAsset>("SpriteAsset");
}

} // namespace Engine
