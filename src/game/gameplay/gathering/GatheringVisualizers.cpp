/*
 * Turns what a gathering tool does into flashes, animations, effects, haptics and world-space UI.
 * The factory builds a visualizer the first time its tool type is asked for and keeps it in a map,
 * so later calls share one instance. Both visualizers send a hit through ShowImpact and then add
 * UI of their own: one anchors it to the object that was hit, the other to the character. Health
 * comes from the target, and what is spent per hit comes from the tool passed with the call.
 */
#include "game/gameplay/gathering/GatheringVisualizers.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/effects/VisualEffectsModel.h"
#include "game/gameplay/world-ui/HitDisplay.h"
#include "game/gameplay/world-ui/InflammableHealthProgressBarView.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/device/HapticModel.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/destructibles/EnumMapper.h"

namespace Dustreach::Gameplay {

namespace {

constexpr float LevelWarningSeconds = 1.7f;

/// What every tool's hit has in common.
class ObjectVisualizer : public GatheringVisualizer {
public:
    explicit ObjectVisualizer(IModelsHolder& models)
        : _models(models)
        , _worldUI(models.Get<WorldSpaceUIModel>())
    {
    }

protected:
    [[nodiscard]] GameplaySceneContext& Context() const { return GameplaySceneContext::Of(_models.Get<ScenesModel>()); }

    // Effect and position are the caller's, because the tools differ in where a hit shows: the
    // main tool uses the object's own position, the flamethrower the point that was hit. Animation
    // and haptics both follow from the damage kind through EnumMapper.
    void ShowImpact(DestructibleObject& object, GatheringDamage kind, VisualEffectType effect, Vec3 position) const
    {
        object.Flash(true);
        _models.Get<VisualEffectsModel>().Play({object.Host().Id(), effect, position});
        object.PlayAnimation(EnumMapper::GatheringDamageToDestructibleAnimation(kind));
        _models.Get<HapticModel>().Play(EnumMapper::GatheringDamageToHapticPreset(kind));
        // The canvas offset is worked out against the main camera at the time of the hit, so it is
        // refreshed with each one.
        object.UpdateCanvasOffset(Context().Cameras()->Main());
    }

    IModelsHolder& _models;
    WorldSpaceUIModel& _worldUI;
};

/// The main tool shows its numbers over what it hits.
class DestructibleVisualizer final : public ObjectVisualizer {
public:
    using ObjectVisualizer::ObjectVisualizer;

    void VisualizeHit(const GatheringTargetInfo& target, GatheringDamageInfo damage, const IGatheringTool&) override
    {
        // The target must carry a destructible object; it is dereferenced here with no null check.
        DestructibleObject& object = *target.destructibleObject;
        ShowImpact(object, damage.type, VisualEffectType::DestructibleHit, object.Host().Position());
        ShowDamageNumber(_worldUI, object.GetWorldSpaceUIOwner(), damage.value, damage.isCrit);
        ShowHealthBar<HealthProgressBarView>(_worldUI, object.GetWorldSpaceUIOwner(), object.GetHealth());
    }

    void VisualizeFailedHit(const GatheringTargetInfo& target, const IGatheringTool&) override
    {
        DestructibleObject& object = *target.destructibleObject;
        object.Flash(false);
        object.PlayAnimation(DestructibleObjectAnimation::Type::HitFailed);
        // A failed hit brings no damage kind to map, so the haptic borrows the preset of Regular.
        _models.Get<HapticModel>().Play(EnumMapper::GatheringDamageToHapticPreset(GatheringDamage::Regular));
        object.UpdateCanvasOffset(Context().Cameras()->Main());
        const auto [warning, isNew] =
            _worldUI.Show<LowLevelView>(object.GetWorldSpaceUIOwner(), LevelWarningSeconds, true);
        // A warning that is already up keeps the level it was given, so repeated failed hits do
        // not initialise it again.
        if (isNew) {
            warning.Init(object.Level());
        }
    }
};

/// The flamethrower shows them over the character, with its fuel.
class InflammableVisualizer final : public ObjectVisualizer {
public:
    using ObjectVisualizer::ObjectVisualizer;

    void VisualizeHit(
        const GatheringTargetInfo& target, GatheringDamageInfo damage, const IGatheringTool& tool) override
    {
        ShowImpact(
            *target.destructibleObject, damage.type, VisualEffectType::InflammableDestructibleHit, target.hitPosition);
        // The character may have no UI owner; the number is then skipped, while the impact above
        // has already played.
        if (WorldSpaceUIOwner* owner = Context().GetCharacter()->GetWorldSpaceUIOwner()) {
            const ItemsSettings& items = _models.Get<SettingsModel>().Local().Items();
            // A tool that spends nothing per hit has no fuel to look up, so the number goes
            // without an icon.
            const auto icon = FuelOf(tool) == ItemId::Undefined ? nullptr : items.IconOf(FuelOf(tool));
            _worldUI.Show<InflammableDamageView>(*owner, DamageNumberSeconds, false)
                .entity.Init(damage.value, damage.isCrit, icon);
        }
        ShowFuelBar(target, tool, false);
    }

    void VisualizeGatheringStart(const GatheringTargetInfo& target, const IGatheringTool& tool) override
    {
        ShowFuelBar(target, tool, true);
    }

    void VisualizeNotEnoughItems(const GatheringTargetInfo& target, const IGatheringTool& tool) override
    {
        ShowFuelBar(target, tool, false);
    }

private:
    // Only the first item of the tool's cost counts as its fuel; an empty cost gives Undefined.
    [[nodiscard]] static ItemId FuelOf(const IGatheringTool& tool)
    {
        return tool.ItemsToSpendPerHit().empty() ? ItemId::Undefined : tool.ItemsToSpendPerHit().front().id;
    }

    /// For a new target, a bar that is still up is bound afresh rather than renewed.
    void ShowFuelBar(const GatheringTargetInfo& target, const IGatheringTool& tool, bool isNewTarget) const
    {
        WorldSpaceUIOwner* owner = Context().GetCharacter()->GetWorldSpaceUIOwner();
        if (!owner) {
            return;
        }
        // Only the start of gathering passes true. Hits and the lack of items rely on the bar
        // being bound to the current target already, so they go straight to Show.
        auto* bar = isNewTarget ? owner->GetView<InflammableHealthProgressBarView>() : nullptr;
        if (!bar) {
            const auto shown = _worldUI.Show<InflammableHealthProgressBarView>(*owner, HealthBarSeconds, true);
            // A bar that Show merely renewed keeps its view model: a second hit on the same target
            // leaves this null and skips Init.
            bar = shown.isNew ? &shown.entity : nullptr;
        }
        if (bar) {
            bar->Init(Make<InflammableHealthProgressBarViewModel>(
                _models.Get<InventoryModel>(), target.destructibleObject->GetHealth(), FuelOf(tool)));
        }
    }
};

}

GatheringVisualizer& GatheringVisualizersFactory::Get(GatheringToolType type)
{
    // Indexing adds an empty entry for a type not seen yet, and the reference lets the branches
    // below fill it in place. A type that throws leaves its entry empty, so asking again throws
    // again. The map keeps ownership of what is returned.
    std::unique_ptr<GatheringVisualizer>& visualizer = _visualizers[type];
    if (!visualizer && type == GatheringToolType::Main) {
        visualizer = std::make_unique<DestructibleVisualizer>(_models);
    } else if (!visualizer && type == GatheringToolType::Flamethrower) {
        visualizer = std::make_unique<InflammableVisualizer>(_models);
    } else if (!visualizer) {
        throw std::out_of_range(fmt::format("No tool is of the type {}", EnumName(type)));
    }
    return *visualizer;
}

}
