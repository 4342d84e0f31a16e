#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The light of a place. The defaults are a late afternoon.
struct LightSettings {
    Color sunColor{1.0f, 0.93f, 0.74f};
    float sunStrength = 0.99f;
    /// The way the sunlight travels: degrees below the horizon, and to the right of +Z.
    float sunPitch = 39.0f;
    float sunYaw = 38.0f;
    /// The light that reaches what the sun does not, from above and from below.
    Color skyColor{0.69f, 0.675f, 0.83f};
    Color bounceColor{0.74f, 0.60f, 0.54f};
    float ambientStrength = 0.9f;
    /// Below 1, things lose their own colours and take the light's, as under the moon. Lamps bring them back.
    float saturation = 1.0f;
    Color hazeColor{0.97f, 0.84f, 0.68f};
    /// The distances from the camera at which the haze begins, and at which it hides everything.
    Vec2 hazeRange{24.0f, 150.0f};
    /// The sky overhead; at the horizon it has the haze's colour.
    Color zenithColor{0.42f, 0.70f, 0.94f};

    [[nodiscard]] Vec3 SunDirection() const { return FromEuler({sunPitch, sunYaw, 0.0f}) * Axis::Forward; }
};

/// Gives a scene its light. The one enabled last holds.
class Lighting final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] static LightSettings Current();
    /// The one that holds; null when none is enabled.
    [[nodiscard]] static Lighting* Active();
    [[nodiscard]] LightSettings& Settings() { return _settings; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LightSettings _settings;
};

/// The pool of light around a lamp, a fire or a crystal. It casts no shadows, and only the nearest few are drawn.
class PointLight final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] static const std::vector<PointLight*>& AllEnabled();
    [[nodiscard]] Color GetColor() const { return _color; }
    [[nodiscard]] float Range() const { return _range; }
    /// As of now, with its flicker.
    [[nodiscard]] float Strength() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color{1.0f, 0.75f, 0.42f};
    float _range = 5.0f;
    float _strength = 1.0f;
    float _flicker = 0.0f;
};

}
