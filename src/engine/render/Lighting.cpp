/*
 * Reads a scene's light and its lamps from content and keeps track of which are switched on.
 * Enabling a component enters it in the `EnabledList` of its type and disabling takes it out.
 * `Lighting` answers with one entry of its list, while `PointLight` hands out the whole of its
 * own.
 */
#include "engine/render/Lighting.h"

#include "engine/render/EnabledList.h"

namespace Engine {

void Lighting::Describe(Fields& fields)
{
    fields.Optional("sunColor", _settings.sunColor);
    fields.Optional("sunStrength", _settings.sunStrength).AtLeast(0);
    // The sun stays between 10 and 85 degrees, so its light never travels level with the ground or
    // straight down.
    fields.Optional("sunPitch", _settings.sunPitch).AtLeast(10).AtMost(85);
    fields.Optional("sunYaw", _settings.sunYaw);
    fields.Optional("skyColor", _settings.skyColor);
    fields.Optional("bounceColor", _settings.bounceColor);
    fields.Optional("ambientStrength", _settings.ambientStrength).AtLeast(0);
    fields.Optional("saturation", _settings.saturation).AtLeast(0).AtMost(1);
    fields.Optional("hazeColor", _settings.hazeColor);
    fields.Optional("hazeRange", _settings.hazeRange);
    fields.Optional("zenithColor", _settings.zenithColor);
}

LightSettings Lighting::Current()
{
    // Returns a copy, so changing it leaves the scene alone; lasting changes go through
    // `Settings`. With nothing enabled, the defaults of `LightSettings` hold.
    const Lighting* active = Active();
    return active ? active->_settings : LightSettings{};
}

Lighting* Lighting::Active()
{
    const std::vector<Lighting*>& enabled = EnabledList<Lighting>::All();
    return enabled.empty() ? nullptr : enabled.back();
}

void Lighting::OnEnable()
{
    EnabledList<Lighting>::Add(*this);
}

void Lighting::OnDisable()
{
    EnabledList<Lighting>::Remove(*this);
}

void PointLight::Describe(Fields& fields)
{
    fields.Optional("color", _color);
    fields.Optional("range", _range).AtLeast(0.1);
    fields.Optional("strength", _strength).AtLeast(0);
    fields.Optional("flicker", _flicker).AtLeast(0).AtMost(1);
}

const std::vector<PointLight*>& PointLight::AllEnabled()
{
    return EnabledList<PointLight>::All();
}

float PointLight::Strength() const
{
    // Two waves that never fall into step, started at a place of each light's own.
    const float time = Time::Now() + Host().Position().x + Host().Position().z;
    // The two sines add up to between -2 and 2, so the factor stays within `1 - _flicker` and `1 +
    // _flicker`: a strength of 2 with a flicker of 0.25 stays between 1.5 and 2.5. As content
    // holds the flicker to at most 1, the result is never negative.
    return _strength * (1.0f + _flicker * 0.5f * (std::sin(time * 11.0f) + std::sin(time * 17.3f)));
}

void PointLight::OnEnable()
{
    EnabledList<PointLight>::Add(*this);
}

void PointLight::OnDisable()
{
    EnabledList<PointLight>::Remove(*this);
}

}
