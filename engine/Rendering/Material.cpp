/*
 * Creates materials as engine objects; CreateInstance goes through the same Create, then copies
 * the shader name, which Create leaves at its default.
 */
#include "engine/Rendering/Material.h"

namespace Engine {

Material* Material::Create(Color color, BlendMode blend, const std::string& name) {
    auto* material = CreateObject<Material>();
    material->SetName(name);
    material->_color = color;
    material->_blend = blend;
    return material;
}

Material* Material::CreateInstance() const {
    Material* copy = Create(_color, _blend, name() + " (Instance)");
    copy->_shaderName = _shaderName;
    return copy;
}

} // namespace Engine
