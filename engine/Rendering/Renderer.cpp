/*
 * Handles a renderer's sorting layer and its two material slots, a shared one and an own copy.
 * Colour and blend mode are read through sharedMaterial(), which prefers the copy, so reading
 * never creates one; material() does.
 */
#include "engine/Rendering/Renderer.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/SortingLayer.h"

namespace Engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayerId);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Unknown sorting layer '" + name + "' on '" + gameObject().name() + "'.");
        return;
    }
    _sortingLayerId = id;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (Material* own = _instance.TryGet()) {
        Object::Destroy(own);
    }
    // An own copy left in place would keep hiding the new shared material, since sharedMaterial()
    // prefers it.
    _instance.Reset();
    _shared = material;
}

Material* Renderer::material() {
    if (Material* own = _instance.TryGet()) {
        return own;
    }
    const Material* shared = _shared.TryGet();
    Material* own = shared ? shared->CreateInstance() : Material::Create();
    _instance = own;
    return own;
}

Color Renderer::materialColor() const {
    const Material* current = sharedMaterial().TryGet();
    return current ? current->color() : Color::white();
}

BlendMode Renderer::blendMode() const {
    const Material* current = sharedMaterial().TryGet();
    return current ? current->blend() : BlendMode::Alpha;
}

// A zero-sized box at the object's position, for renderers that do not override it.
Bounds Renderer::bounds() const {
    return Bounds(transform().position(), Vector3::zero());
}

void Renderer::OnDestroy() {
    if (Material* own = _instance.TryGet()) {
        Object::Destroy(own);
    }
}

} // namespace Engine
