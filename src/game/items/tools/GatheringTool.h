/*
 * Gives gathering tools a shared base that answers from two sources: the item's own settings for
 * level, view, type and cost per hit, and the settings of its type for reach, angle and area
 * damage. The final classes add how damage is worked out. Tools keep a reference to the type
 * settings, which must therefore outlive them.
 */
#pragma once

#include "game/items/Item.h"
#include "game/items/tools/GatheringToolsSettings.h"

namespace Dustreach {

class GatheringToolsRemoteSettings;

// Derived virtually, so that a class reaching `IItem` by several virtual paths still has one such
// base.
class IGatheringTool : public virtual IItem {
public:
    [[nodiscard]] virtual int Level() const = 0;
    /// The template with its `GatheringToolView`.
    [[nodiscard]] virtual Asset<Template> View() const = 0;
    [[nodiscard]] virtual GatheringToolType Type() const = 0;
    [[nodiscard]] virtual const ItemAmounts& ItemsToSpendPerHit() const = 0;
};

class GatheringToolBase : public Item, public IGatheringTool {
public:
    GatheringToolBase(const GatheringToolItemSettings& settings, ItemCounters counters,
        const GatheringToolTypeSettings& typeSettings);

    [[nodiscard]] int Level() const final { return ToolSettings().level; }
    [[nodiscard]] Asset<Template> View() const final { return ToolSettings().view.Get(); }
    [[nodiscard]] GatheringToolType Type() const final { return ToolSettings().type; }
    [[nodiscard]] const ItemAmounts& ItemsToSpendPerHit() const final { return ToolSettings().itemsToSpendPerHit; }
    // Not part of `IGatheringTool`: code that holds just the interface cannot ask for damage.
    [[nodiscard]] virtual float GetDamage(GatheringDamage kind) const = 0;

    [[nodiscard]] float CastDistance() const { return _typeSettings.raycastDistance; }
    [[nodiscard]] float CastAngle() const { return _typeSettings.raycastAngle; }
    [[nodiscard]] bool DealsAoeDamage() const { return _typeSettings.dealsAoeDamage; }

protected:
    // The cast rests on the constructor, which takes `GatheringToolItemSettings` and hands them to
    // `Item`.
    [[nodiscard]] const GatheringToolItemSettings& ToolSettings() const
    {
        return SettingsAs<GatheringToolItemSettings>();
    }

private:
    const GatheringToolTypeSettings& _typeSettings;
};

/// One level of the main tool.
class GatheringTool final : public GatheringToolBase {
public:
    GatheringTool(const GatheringToolItemSettings& settings, ItemCounters counters,
        const GatheringToolTypeSettings& typeSettings, const GatheringToolsRemoteSettings& remote);

    [[nodiscard]] float GetDamage(GatheringDamage kind) const override;

private:
    const GatheringToolsRemoteSettings& _remote;
};

// Takes its damage straight from the settings; the global multiplier of `GatheringTool` does not
// touch it.
class FlameThrower final : public GatheringToolBase {
public:
    using GatheringToolBase::GatheringToolBase;

    [[nodiscard]] float GetDamage(GatheringDamage kind) const override { return ToolSettings().GetDamage(kind); }
};

}
