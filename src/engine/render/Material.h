#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The names by which material properties are read and set.
namespace MaterialProperty {
/// A colour that multiplies the mesh's own. Below full alpha, an opaque mesh fades.
inline constexpr std::string_view BaseColor = "_BaseColor";
/// The colour of a blink or a flash.
inline constexpr std::string_view BlendColor = "_Color_To_Interpolate";
/// A float: 0 shows the mesh's own colours, 1 only the blend colour.
inline constexpr std::string_view BlendShare = "_Color_Interpolation";
}

/// The properties that a renderer lays over its meshes. They travel with each instance, so they cost no draw call.
/// Using a name that is no `MaterialProperty` of that kind throws.
class Material final : public Object {
public:
    void Describe(Fields& fields);

    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    [[nodiscard]] Color BaseColor() const { return _baseColor; }
    /// The blend colour, with its share as alpha.
    [[nodiscard]] Color Blend() const { return _blendColor.WithAlpha(Clamp01(_blendShare)); }

private:
    [[nodiscard]] static Color Material::*ColorNamed(std::string_view name);

    Color _baseColor;
    Color _blendColor;
    float _blendShare = 0.0f;
};

}
