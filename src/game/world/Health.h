#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// What a health bar reads.
class IHealth {
public:
    virtual ~IHealth() = default;

    /// With the signed change that was asked for, which may be more than there was to lose.
    Event<float> HealthChanged;

    [[nodiscard]] virtual float Current() const = 0;
    [[nodiscard]] virtual float Max() const = 0;
};

class Health final : public Component, public IHealth {
public:
    void Describe(Fields& fields) override { fields.Optional("maxHealth", _maxHealth).AtLeast(0.0f); }

    [[nodiscard]] float Current() const override { return _current.value_or(_maxHealth); }
    [[nodiscard]] float Max() const override { return _maxHealth; }
    [[nodiscard]] float CurrentPercent() const { return _maxHealth > 0.0f ? Current() / _maxHealth : 0.0f; }
    /// Changed since the last local save.
    [[nodiscard]] bool& ChangeMark() { return _isDirty; }

    /// Fills it. A negative maximum keeps the one that it has.
    void Init(float maxHealth);
    /// A negative damage heals, also past the maximum.
    void ApplyDamage(float damage, bool makeDirty);

private:
    float _maxHealth = 1.0f;
    std::optional<float> _current;
    bool _isDirty = false;
};

}
