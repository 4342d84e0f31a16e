/*
 * Runs the character's gathering from search to drop. Update looks for work through the finder
 * while the player gives no input, takes the first tool with a target it can afford, and starts
 * either a gathering or a failure. From there animation events drive it: hits spend items, deal
 * damage and scatter drops, and end events close the swing. The tool in use is kept apart from the
 * tool slots, so equipping a new one does not change a swing under way. SetTool and
 * SetFlameThrower keep the saved ids, slots and next-tool ids in step.
 */
#include "game/gameplay/gathering/CharacterGatheringModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/IExpeditionRuns.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterBoostVisual.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/gameplay/character/InputModel.h"
#include "game/gameplay/effects/VisualEffectsModel.h"
#include "game/gameplay/gathering/BoostersModel.h"
#include "game/gameplay/gathering/GatheringTargetFinder.h"
#include "game/gameplay/gathering/GatheringToolView.h"
#include "game/gameplay/gathering/GatheringVisualizers.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/Workshop.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/models/settings/GatheringToolsRemoteSettings.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/drops/DropModifiersSettings.h"
#include "game/world/drops/ItemsDropModel.h"

namespace Dustreach::Gameplay {

namespace {

// Passed with each drop entry on its own, so three kinds of item from one object do not share one
// 30.
constexpr int MaxPickupsPerDrop = 30;

/// The lowest definition above that level.
template <class Definition>
ItemId NextToolId(const std::vector<Definition>& definitions, int level)
{
    // Works for definitions in any order, and the first wins among equal levels. With levels 4, 1,
    // 2 and a current level of 1, it holds 4 and then 2; with a current level of 4 nothing
    // qualifies and the id is Undefined.
    const Definition* next = nullptr;
    for (const Definition& definition : definitions) {
        if (definition.level > level && (!next || definition.level < next->level)) {
            next = &definition;
        }
    }
    return next ? next->id : ItemId::Undefined;
}

}

CharacterGatheringData::CharacterGatheringData()
    : ModelDataBase(DataGroup::CharacterGatheringModel)
{
    Keep("CurrentGatheringToolId", currentGatheringToolId);
    Keep("CurrentFlameThrowerId", currentFlameThrowerId);
}

CharacterGatheringModel::CharacterGatheringModel(IModelsHolder& models)
    : _models(models)
    , _settings(models.Get<SettingsModel>())
    , _inventory(models.Get<InventoryModel>())
    , _input(models.Get<InputModel>())
    , _boosters(models.Get<BoostersModel>())
    , _character(GameplaySceneContext::Of(models.Get<ScenesModel>()).GetCharacter())
    , _finder(std::make_unique<GatheringTargetFinder>())
    , _visualizers(std::make_unique<GatheringVisualizersFactory>(models))
{
    // Sorts a copy and opens an empty slot for each type, which fixes the order Update tries them
    // in: reaches of 2 and 5 give 5, then 2. Tools put in later only fill their slot and do not
    // move it.
    auto types = _settings.Local().GatheringTools().SettingsForTypes();
    std::ranges::stable_sort(types, std::greater{}, &GatheringToolTypeSettings::raycastDistance);
    for (const GatheringToolTypeSettings& settings : types) {
        PutInSlot(settings.type, nullptr);
    }

    _character->Animation().AnimationEventReceived.Subscribe(this, &CharacterGatheringModel::HandleAnimationEvent);
    _character->Died.Subscribe(this, &CharacterGatheringModel::InterruptGathering);
    _boosters.BoosterStateChange.Subscribe(this, &CharacterGatheringModel::ShowBoost);
    models.Get<CraftModel>().CraftedItemsClaimed.Subscribe(
        this, [this](WorkshopId, ItemId product, int) { HandleCraftedItemClaimed(product); });
    models.Get<CharacterInteractionModel>().InteractionStarted.Subscribe(this, [this](IInteractable& object) {
        if (auto* collectable = dynamic_cast<CollectableObject*>(&object); collectable && object.IsInteractable()) {
            Collect(*collectable);
        }
    });
}

// Stands here because the finder and the visualizers factory are only forward-declared in the
// header, and unique_ptr needs the full types to delete them.
CharacterGatheringModel::~CharacterGatheringModel() = default;

void CharacterGatheringModel::OnDataLoaded()
{
    auto toolId = static_cast<ItemId>(_data.currentGatheringToolId);
    // An id that names no main tool falls back to the default, so that SetTool gets a main tool;
    // GetOrGrant then adds it if the inventory lacks it.
    if (!IsMainTool(toolId)) {
        Log::Error("The saved gathering tool {} is no tool.", _data.currentGatheringToolId);
        toolId = CharacterGatheringData::DefaultToolId;
    }
    SetTool(GetOrGrant(toolId, ResourceMovementSource::OnDataLoadedInitialItemsGranted), true);

    if (_data.currentFlameThrowerId != 0 && _inventory.Has(InitialFlamethrowerId)) {
        SetFlameThrower(_inventory.Get<GatheringToolBase>(InitialFlamethrowerId));
    }
}

Ref<GatheringToolBase> CharacterGatheringModel::GetGatheringTool(GatheringToolType type) const
{
    const auto slot = std::ranges::find(_tools, type, &ToolSlot::type);
    return slot == _tools.end() ? nullptr : slot->tool;
}

Ref<GatheringToolBase> CharacterGatheringModel::GetMainTool() const
{
    Ref<GatheringToolBase> tool = GetGatheringTool(GatheringToolType::Main);
    if (!tool) {
        Log::Error("Main tool was requested, but it is null.");
    }
    return tool;
}

void CharacterGatheringModel::SetTool(const Ref<GatheringToolBase>& tool, bool updateView)
{
    _data.currentGatheringToolId = static_cast<int>(tool->Id());
    PutInSlot(GatheringToolType::Main, tool);
    // Must come before UpdateToolWorkshop, which reads this id to judge the cap. The event comes
    // last, so its listeners find the slot and the next id already changed.
    _nextGatheringTool->SetId(NextToolId(_settings.Local().Items().GatheringTools(), tool->Level()));

    if (!IsMainTool(tool->Id())) {
        Log::Error("Config for gathering tool {} not found!", EnumName(tool->Id()));
    } else if (updateView) {
        _character->Visual().UpdateToolTemplate(tool->View(), tool->Level());
        ShowBoost();
    }
    UpdateToolWorkshop();
    CurrentToolChanged.Raise(tool);
}

void CharacterGatheringModel::SetFlameThrower(const Ref<GatheringToolBase>& flameThrower)
{
    _data.currentFlameThrowerId = static_cast<int>(flameThrower->Id());
    PutInSlot(GatheringToolType::Flamethrower, flameThrower);
    _nextFlameThrower->SetId(NextToolId(_settings.Local().Items().FlameThrowers(), flameThrower->Level()));
    CurrentFlameThrowerChanged.Raise(flameThrower);
}

void CharacterGatheringModel::SelectTool(const Ref<GatheringToolBase>& tool)
{
    // The one place that changes the tool in use, which hits and animation events work with.
    _toolInUse = tool;
    _character->Visual().UpdateToolTemplate(tool->View(), tool->Level());
}

void CharacterGatheringModel::GiveInitialFlameThrower()
{
    const auto flameThrower = GetOrGrant(InitialFlamethrowerId, ResourceMovementSource::GrantingFlamethrower);
    SetFlameThrower(flameThrower);
    const int amount = _settings.Remote().Gathering().InitialFlamethrowerFuel();
    for (const ItemTypeAmountPair& fuel : flameThrower->ItemsToSpendPerHit()) {
        _inventory.Add(fuel.id, amount, ResourceMovementSource::GrantingFlamethrower);
    }
}

bool CharacterGatheringModel::IsMainTool(ItemId id) const
{
    const auto* definition = _settings.Local().Items().Find<GatheringToolItemSettings>(id);
    return definition && definition->type == GatheringToolType::Main;
}

Ref<GatheringToolBase> CharacterGatheringModel::GetOrGrant(ItemId toolId, const char* source)
{
    return _inventory.Has(toolId) ? _inventory.Get<GatheringToolBase>(toolId)
                                  : _inventory.Add<GatheringToolBase>(toolId, 1, source);
}

void CharacterGatheringModel::PutInSlot(GatheringToolType type, const Ref<GatheringToolBase>& tool)
{
    if (const auto slot = std::ranges::find(_tools, type, &ToolSlot::type); slot != _tools.end()) {
        slot->tool = tool;
    } else {
        // A type the constructor made no slot for goes to the end and is tried last, whatever its
        // reach.
        _tools.push_back({type, tool});
    }
}

void CharacterGatheringModel::UpdateToolWorkshop()
{
    auto* workshop = SceneObjectsRegistry::Get<Workshop>(static_cast<int>(WorkshopId::Chimney), true);
    if (!workshop) {
        return;
    }
    const auto* next = _settings.Local().Items().Find<GatheringToolItemSettings>(_nextGatheringTool->Id());
    const int cap = _settings.Local().GatheringTools().GetMainToolCap(_models.Get<ScenesModel>().CurrentScene());
    // Having no next tool counts as capped. With a cap of 10, owning level 9 leaves the workshop
    // open for level 10, while owning level 10 closes it if the next is 11.
    const bool isCapReached = !next || next->level > cap;
    workshop->SetProductionAvailability(!isCapReached);
    if (isCapReached) {
        ToolCapForLocationReached.Raise();
    }
}

void CharacterGatheringModel::HandleCraftedItemClaimed(ItemId product)
{
    if (IsMainTool(product) && _inventory.Has(product)) {
        // The story shows how the first tool is come by; it appears with the first swing.
        const auto tool = _inventory.Get<GatheringToolBase>(product);
        SetTool(tool, tool->Level() != 1);
    }
}

void CharacterGatheringModel::ShowBoost() const
{
    if (CharacterBoostVisual* visual = _character->Visual().BoostVisual()) {
        visual->ToggleBoost(_boosters.IsBoosterActive(BoosterType::ToolDamage));
    }
}

void CharacterGatheringModel::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    if (!isEnabled) {
        // A swing whose clip is cut short never reaches the event that would end it.
        InterruptGathering();
        _character->Visual().ShowTool(false, false);
    }
}

void CharacterGatheringModel::Update()
{
    // Only the search results go here; SetEnabled and the Died event end a gathering that is under
    // way.
    if (!_isEnabled || !_character->IsLiving()) {
        _finder->Clear();
        return;
    }
    // During a gathering the animation events do the searching. Otherwise a search at 5.0 holds
    // off the next until 5.1.
    if (_isGatheringInProgress || SessionClock::Now() < _nextConeCastTime) {
        return;
    }
    if (_input.InputExists()) {
        _isFacingHighLevelTarget = false;
        return;
    }
    // The living target also covers a failure, which leaves _isGatheringInProgress false: without
    // this check a second swing could start over the first.
    if (_isFacingHighLevelTarget || HasLivingTarget() || !_character->Host().IsActive()) {
        return;
    }
    // Slots after the first that starts are not tried. The cooldown is not checked between slots,
    // so each filled one casts in the same frame until then.
    for (const ToolSlot& slot : _tools) {
        if (slot.tool && TryStartGathering(slot.tool)) {
            return;
        }
    }
}

bool CharacterGatheringModel::HasLivingTarget() const
{
    return _mainTarget.destructibleObject && _mainTarget.destructibleObject->GetHealth().Current() > 0.0f;
}

bool CharacterGatheringModel::CanPayForHit(const IGatheringTool& tool) const
{
    // A tool without costs hits for free, as all_of is true for an empty list.
    return std::ranges::all_of(tool.ItemsToSpendPerHit(),
        [this](const ItemTypeAmountPair& cost) { return _inventory.HasEnough(cost.id, cost.amount); });
}

bool CharacterGatheringModel::TryStartGathering(const Ref<GatheringToolBase>& tool)
{
    FindCandidates(*tool);
    DefineMainTarget();
    if (!_mainTarget.destructibleObject) {
        return false;
    }
    GatheringVisualizer& visualizer = _visualizers->Get(tool->Type());
    // The target stays set, so unless a later slot's search replaces or clears it, Update holds
    // off until it dies or InterruptGathering empties it.
    if (!CanPayForHit(*tool)) {
        visualizer.VisualizeNotEnoughItems(_mainTarget, *tool);
        return false;
    }

    visualizer.VisualizeGatheringStart(_mainTarget, *tool);
    SelectTool(tool);
    // Equal levels are enough: a level 3 tool gathers from level 3 and fails on level 4. A failure
    // also returns true, so no other slot is tried in its place.
    if (tool->Level() < _mainTarget.destructibleObject->Level()) {
        _isGatheringFailureInProgress = true;
        GatheringFailureStarted.Raise();
    } else {
        _isGatheringInProgress = true;
        GatheringStarted.Raise();
    }
    return true;
}

void CharacterGatheringModel::FindCandidates(const GatheringToolBase& tool)
{
    _finder->Find(_character->Host(), tool);
    _nextConeCastTime = SessionClock::Now() + ConeCastCooldown;
}

// Keeps working on the same object while it is still among the candidates, even if another is
// nearer now. An empty target is not contained, as Find stores only real objects, so the nearest
// is taken.
void CharacterGatheringModel::DefineMainTarget()
{
    if (_finder->Candidates().empty()) {
        _mainTarget = {};
    } else if (!_finder->Contains(_mainTarget.destructibleObject.Get())) {
        _mainTarget = _finder->Candidates().front();
    }
}

void CharacterGatheringModel::InterruptGathering()
{
    // Emptied before the events, so that a listener sees no target. The flag checks below keep a
    // second call silent.
    _mainTarget = {};
    if (_isGatheringInProgress) {
        StopGathering();
    }
    if (_isGatheringFailureInProgress) {
        StopGatheringFailure();
    }
}

void CharacterGatheringModel::StopGathering()
{
    _isGatheringInProgress = false;
    GatheringStopped.Raise();
}

void CharacterGatheringModel::StopGatheringFailure()
{
    _isGatheringFailureInProgress = false;
    GatheringFailureStopped.Raise();
}

void CharacterGatheringModel::HandleAnimationEvent(CharacterAnimationEventType type)
{
    if (!_toolInUse) {
        return;
    }
    switch (type) {
    case CharacterAnimationEventType::GatheringHit:
        // Searches again because an earlier hit cleared the candidates, and a tool with area
        // damage strikes what is in the cone now.
        FindCandidates(*_toolInUse);
        ApplyHit();
        [[fallthrough]];
    case CharacterAnimationEventType::GatheringEnded:
        // A living target keeps the gathering going, so the next swing needs no new start.
        if (!HasLivingTarget()) {
            StopGathering();
        }
        break;
    case CharacterAnimationEventType::GatheringFailedHit: ApplyHit(); break;
    case CharacterAnimationEventType::GatheringFailedEnded: StopGatheringFailure(); break;
    default: break;
    }
}

void CharacterGatheringModel::ApplyHit()
{
    // A copy: what listens to a hit may start a cinematic, or another search.
    const auto targets = _toolInUse->DealsAoeDamage() ? _finder->Candidates() : std::vector{_mainTarget};
    bool hasLanded = false;
    for (const GatheringTargetInfo& target : targets) {
        // Uses |= rather than ||, which would skip the other targets once one was hit.
        hasLanded |= TryHit(target);
    }
    if (!hasLanded) {
        InterruptGathering();
        return;
    }
    // Plays once per swing, however many targets were hit.
    if (_boosters.IsBoosterActive(BoosterType::ToolDamage)) {
        PlayBoostedHitEffect();
    }
    _finder->Clear();
}

GatheringDamageInfo CharacterGatheringModel::PrepareDamage(GatheringDamage kind) const
{
    GatheringDamageInfo damage{.value = _toolInUse->GetDamage(kind), .type = kind};
    // Boosters and crits are for main tools alone. They multiply: a base of 10 with a booster of 2
    // and a crit multiplier of 3 gives 60.
    if (_toolInUse->Type() != GatheringToolType::Main) {
        return damage;
    }
    if (_boosters.IsBoosterActive(BoosterType::ToolDamage)) {
        damage.value *= _settings.Remote().GetBoostersRemoteSettings().ToolBoosterMultiplier();
    }
    damage.isCrit = Random::Value() < _models.Get<PerksModel>().GetStat(PerkStatType::GatheringCritChance).Value();
    if (damage.isCrit) {
        damage.value *= _settings.Remote().Gathering().BaseGatheringCritMultiplier();
    }
    return damage;
}

bool CharacterGatheringModel::TryHit(const GatheringTargetInfo& target)
{
    DestructibleObject* object = target.destructibleObject.Get();
    if (!object) {
        return false;
    }
    if (_toolInUse->Level() < object->Level()) {
        _visualizers->Get(object->RequiredGatheringTool()).VisualizeFailedHit(target, *_toolInUse);
        _isFacingHighLevelTarget = true;
        return false;
    }
    // Each target is paid for on its own. With a cost of 1 and 2 left, an area hit on three
    // objects damages the first two, and the swing still counts as landed.
    if (!CanPayForHit(*_toolInUse)) {
        return false;
    }
    _inventory.RemoveAll(_toolInUse->ItemsToSpendPerHit(), ResourceMovementSource::ObjectDestruction);

    const GatheringDamageInfo damage = PrepareDamage(GatheringDamage::Regular);
    _visualizers->Get(_toolInUse->Type()).VisualizeHit(target, damage, *_toolInUse);
    Damage(*object, damage.value);
    return true;
}

void CharacterGatheringModel::Damage(DestructibleObject& object, float damage)
{
    // Read before the damage, so that drops and effect start where the object stood when struck.
    const Vec3 position = object.Host().Position();
    // Whatever drops a hit returns are scattered even if the object survives; bonuses come only
    // with the destroying hit.
    ItemAmounts drops = object.ApplyDamage(damage, false, true);
    const bool isDestroyed = object.GetHealth().Current() <= 0.0f;
    if (isDestroyed) {
        AddBonusDrops(object, drops);
        _models.Get<VisualEffectsModel>().Play({object.Host().Id(), object.DestructionVFX(), position});
    }
    for (const ItemTypeAmountPair& drop : drops) {
        _models.Get<ItemsDropModel>().Drop3dItem(
            drop, position, ResourceMovementSource::GatheringDrop, MaxPickupsPerDrop);
    }
    if (isDestroyed) {
        ObjectDestroyed.Raise(object);
        _models.Get<IExpeditionRuns>().NotifyAboutObjectDestroyed(object);
    }
}

void CharacterGatheringModel::AddBonusDrops(const DestructibleObject& destroyed, ItemAmounts& drops) const
{
    // The additions go to the last entry, and back() on an empty list is undefined.
    if (drops.empty()) {
        return;
    }
    const Scene scene = _models.Get<ScenesModel>().CurrentScene();
    // With drops of 5 and 2, an addition of 3 makes the last 5; a perk extra of 1 then makes it 6.
    // The scene's addition comes before the perk check, so custom drops that ignore the perk still
    // get it.
    if (const auto* modifier = _settings.Remote().DropModifiers().Get(scene, destroyed.Guid())) {
        drops.back().amount += modifier->lastStateLastItemDropAddition;
    }

    if (destroyed.CustomDrops() && destroyed.CustomDrops()->IsIgnoringPerkModifier()) {
        return;
    }
    if (Random::Value() < _models.Get<PerksModel>().GetStat(PerkStatType::ExtraDropChance).Value()) {
        drops.back().amount += _settings.Remote().Gathering().GatheringPerkExtraDrop();
    }
}

void CharacterGatheringModel::PlayBoostedHitEffect() const
{
    if (const GatheringToolView* view = _character->Visual().GetGatheringToolView()) {
        _models.Get<VisualEffectsModel>().Play(
            {view->Host().Id(), VisualEffectType::DestructibleBoostedHit, view->Tip().Position()});
    }
}

void CharacterGatheringModel::Collect(CollectableObject& collectable)
{
    const Vec3 position = collectable.Host().Position();
    _models.Get<VisualEffectsModel>().Play({collectable.Host().Id(), VisualEffectType::ItemPicked, position});

    // Every entry yields one unit, whatever amount it names.
    for (const ItemTypeAmountPair& drop : collectable.Collect()) {
        const ItemSettings* item = _settings.Local().Items().Get(drop.id);
        // An unknown id gives nothing and raises no ObjectCollected.
        if (!item) {
            continue;
        }
        if (item->fliesToInventory) {
            _models.Get<ItemsDropModel>().Drop2dItem(drop.id, 1, position, false);
        }
        if (item->category == ItemCategory::Equipment) {
            _inventory.GetEquipmentManager().CreateNewEquipment(
                ResourceMovementSource::TriggerEnteredWithCollectableObject, drop.id, Rarity::Common, Grade::GradeI,
                true);
        } else {
            _inventory.Add(drop.id, 1, ResourceMovementSource::PickUpFromGround);
        }
        _character->Visual().SetCollectableItem(drop.id, true);
        ObjectCollected.Raise(collectable);
    }
}

}
