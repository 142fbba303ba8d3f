#pragma once
// Material: how a renderer's pixels are blended and tinted. Only the colour and the blend mode
// matter to the front ends; the shader name is kept for content that names one.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Objects/Object.h"

#include <array>
#include <string>

namespace Engine {

enum class BlendMode { Alpha, Additive };
constexpr std::array<EnumName<BlendMode>, 2> DescribeEnum(BlendMode) {
    return {{{"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}}};
}

template <typename T> class FieldList;

class Material : public Object {
  public:
    Material() { SetName("Material"); }

    static Material* Create(Color color = Color::white(), BlendMode blend = BlendMode::Alpha,
                            const std::string& name = "Material");
    /// A separate copy named "<name> (Instance)", so that changing it leaves this one alone.
    Material* CreateInstance() const;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    BlendMode blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }
    const std::string& shaderName() const { return _shaderName; }
    void SetShaderName(std::string name) { _shaderName = std::move(name); }

    /// A material asset file: color, blend, shaderName.
    static void Describe(FieldList<Material>& fields);

  private:
    Color _color = Color::white();
    BlendMode _blend = BlendMode::Alpha;
    std::string _shaderName = "Sprites/Default";
};

} // namespace Engine
