#pragma once

#include "game/gameplay/character/CharacterAnimation.h"
#include "game/gameplay/gathering/GatheringTargetInfo.h"
#include "game/items/IItemIdProvider.h"
#include "game/items/tools/GatheringTool.h"
#include "game/models/ModelBase.h"
#include "game/models/ModelListeners.h"

namespace Dustreach {
class IModelsHolder;
class InventoryModel;
class SettingsModel;
}

namespace Dustreach::Gameplay {

class BoostersModel;
class Character;
class CollectableObject;
class GatheringTargetFinder;
class GatheringVisualizersFactory;
class InputModel;

/// Names the next tool to make; `Undefined` after the last.
class NextGatheringToolIdProvider final : public IItemIdProvider {
public:
    [[nodiscard]] ItemId Id() const override { return _id; }
    void SetId(ItemId id) { _id = id; }

private:
    ItemId _id = ItemId::Undefined;
};

struct CharacterGatheringData final : ModelDataBase {
    static constexpr ItemId DefaultToolId = ItemId::GatheringToolT0L0;

    CharacterGatheringData();

    // Item ids, which are saved as numbers.
    int currentGatheringToolId = static_cast<int>(DefaultToolId);
    int currentFlameThrowerId = 0;
};

/// Holds the character's tools, has it work on whatever it stops in front of, and picks up what it walks into.
class CharacterGatheringModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr float ConeCastCooldown = 0.1f;
    static constexpr ItemId InitialFlamethrowerId = ItemId::FlameThrowerT0L0;

    explicit CharacterGatheringModel(IModelsHolder& models);
    ~CharacterGatheringModel() override;

    Event<> ToolCapForLocationReached;
    Event<const Ref<IGatheringTool>&> CurrentToolChanged;
    Event<const Ref<IGatheringTool>&> CurrentFlameThrowerChanged;
    Event<DestructibleObject&> ObjectDestroyed;
    /// Once for each entry of its drops.
    Event<CollectableObject&> ObjectCollected;
    Event<> GatheringStarted;
    Event<> GatheringStopped;
    /// A failure is a swing at something above the tool's level.
    Event<> GatheringFailureStarted;
    Event<> GatheringFailureStopped;

    [[nodiscard]] bool IsGatheringInProgress() const { return _isGatheringInProgress; }
    [[nodiscard]] bool IsGatheringFailureInProgress() const { return _isGatheringFailureInProgress; }
    [[nodiscard]] const GatheringTargetInfo& MainTarget() const { return _mainTarget; }
    /// Switching off drops the target and puts the tool away.
    void SetEnabled(bool isEnabled);
    void InterruptGathering();

    /// The tool of the current or the last gathering; empty before the first.
    [[nodiscard]] const Ref<GatheringToolBase>& ToolInUse() const { return _toolInUse; }
    /// Empty while the character has none of that type.
    [[nodiscard]] Ref<GatheringToolBase> GetGatheringTool(GatheringToolType type) const;
    [[nodiscard]] Ref<GatheringToolBase> GetMainTool() const;
    [[nodiscard]] const Ref<NextGatheringToolIdProvider>& NextGatheringTool() const { return _nextGatheringTool; }
    [[nodiscard]] const Ref<NextGatheringToolIdProvider>& NextFlameThrower() const { return _nextFlameThrower; }

    void SetTool(const Ref<GatheringToolBase>& tool, bool updateView);
    void SetFlameThrower(const Ref<GatheringToolBase>& flameThrower);
    void SelectTool(const Ref<GatheringToolBase>& tool);
    /// Every call adds fuel.
    void GiveInitialFlameThrower();

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Update() override;
    void Dispose() override { EndSubscriptions(); }

private:
    struct ToolSlot {
        GatheringToolType type;
        Ref<GatheringToolBase> tool;
    };

    void OnDataLoaded() override;

    [[nodiscard]] bool IsMainTool(ItemId id) const;
    [[nodiscard]] Ref<GatheringToolBase> GetOrGrant(ItemId toolId, const char* source);
    void PutInSlot(GatheringToolType type, const Ref<GatheringToolBase>& tool);
    void UpdateToolWorkshop();
    void HandleCraftedItemClaimed(ItemId product);
    void ShowBoost() const;

    [[nodiscard]] bool HasLivingTarget() const;
    [[nodiscard]] bool CanPayForHit(const IGatheringTool& tool) const;
    bool TryStartGathering(const Ref<GatheringToolBase>& tool);
    void FindCandidates(const GatheringToolBase& tool);
    void DefineMainTarget();
    void StopGathering();
    void StopGatheringFailure();

    void HandleAnimationEvent(CharacterAnimationEventType type);
    void ApplyHit();
    [[nodiscard]] GatheringDamageInfo PrepareDamage(GatheringDamage kind) const;
    bool TryHit(const GatheringTargetInfo& target);
    void Damage(DestructibleObject& object, float damage);
    void AddBonusDrops(const DestructibleObject& destroyed, ItemAmounts& drops) const;
    void PlayBoostedHitEffect() const;

    void Collect(CollectableObject& collectable);

    IModelsHolder& _models;
    const SettingsModel& _settings;
    InventoryModel& _inventory;
    const InputModel& _input;
    BoostersModel& _boosters;
    Handle<Character> _character;
    std::unique_ptr<GatheringTargetFinder> _finder;
    std::unique_ptr<GatheringVisualizersFactory> _visualizers;
    CharacterGatheringData _data;

    /// In the order in which they are tried: the longest reach first.
    std::vector<ToolSlot> _tools;
    Ref<GatheringToolBase> _toolInUse;
    Ref<NextGatheringToolIdProvider> _nextGatheringTool = Make<NextGatheringToolIdProvider>();
    Ref<NextGatheringToolIdProvider> _nextFlameThrower = Make<NextGatheringToolIdProvider>();

    GatheringTargetInfo _mainTarget;
    float _nextConeCastTime = 0.0f;
    bool _isGatheringInProgress = false;
    bool _isGatheringFailureInProgress = false;
    /// Keeps it from trying the same thing again until the player has moved.
    bool _isFacingHighLevelTarget = false;
    bool _isEnabled = true;
};

}
