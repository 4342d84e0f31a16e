/*
 * Splits a gun into an interface of its combat figures and the equipment piece that implements it.
 * The figures are read from the piece's settings on each call, and damage also goes through the
 * combat settings.
 */
#pragma once

#include "game/items/equipment/Equipment.h"

namespace Dustreach {

class CombatRemoteSettings;

class IGun {
public:
    virtual ~IGun() = default;

    /// Seconds between two shots.
    [[nodiscard]] virtual float Cooldown() const = 0;
    [[nodiscard]] virtual float Range() const = 0;
    // For comparing with squared distances, which spares a square root: a range of 5 gives 25.
    [[nodiscard]] float RangeSqr() const { return Range() * Range(); }
    [[nodiscard]] virtual float KnockbackForce() const = 0;
    /// The template with its `GunView`.
    [[nodiscard]] virtual Asset<Template> View() const = 0;
    [[nodiscard]] virtual float GetDamage(GunDamage type) const = 0;
};

class Gun final : public Equipment, public IGun {
public:
    Gun(const GunSettings& settings, EquipmentState state, const CombatRemoteSettings& combat);

    [[nodiscard]] float Cooldown() const override { return SettingsAs<GunSettings>().cooldown; }
    [[nodiscard]] float Range() const override { return SettingsAs<GunSettings>().range; }
    [[nodiscard]] float KnockbackForce() const override { return SettingsAs<GunSettings>().knockbackForce; }
    [[nodiscard]] Asset<Template> View() const override { return SettingsAs<GunSettings>().view.Get(); }
    [[nodiscard]] float GetDamage(GunDamage type) const override;

private:
    // Held by reference, so the combat settings must outlive the gun.
    const CombatRemoteSettings& _combat;
};

}
