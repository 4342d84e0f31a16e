/*
 * Gives access by property name to a material's two colours and its one float. Names are checked
 * before anything is read or written, so an unknown one throws and changes nothing.
 */
#include "engine/render/Material.h"

namespace Engine {

namespace {

void RequireFloatProperty(std::string_view name)
{
    if (name != MaterialProperty::BlendShare) {
        throw std::invalid_argument(fmt::format("A material has no float \"{}\"", name));
    }
}

}

void Material::Describe(Fields& fields)
{
    fields.Optional("color", _baseColor);
    fields.Optional("blendColor", _blendColor);
    fields.Optional("blend", _blendShare).AtLeast(0).AtMost(1);
}

Color Material::GetColor(std::string_view name) const
{
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color color)
{
    this->*ColorNamed(name) = color;
}

float Material::GetFloat(std::string_view name) const
{
    RequireFloatProperty(name);
    return _blendShare;
}

void Material::SetFloat(std::string_view name, float value)
{
    RequireFloatProperty(name);
    // Stored as given: 1.5 reads back as 1.5, and `Blend` clamps it to 1.
    _blendShare = value;
}

// Yields a pointer to a member rather than a colour, so one lookup serves both the const getter
// and the setter.
Color Material::*Material::ColorNamed(std::string_view name)
{
    if (name == MaterialProperty::BaseColor) {
        return &Material::_baseColor;
    }
    if (name == MaterialProperty::BlendColor) {
        return &Material::_blendColor;
    }
    throw std::invalid_argument(fmt::format("A material has no colour \"{}\"", name));
}

}
