/*
 * Works out, for each kind of task, what is still missing and how far the progress bar has come.
 * Inventory, flight, crafting, building and enemy events lead to Refresh, which the kinds
 * override. For tasks about items, Refresh makes sure `_required` is filled and calls
 * ShowMissingItems, which asks the kind's MissingOf about each entry and hands the result to
 * ShowMissing of the base class. Constructors only subscribe and look up settings; the first
 * Refresh comes from TaskViewModel::Create, once the object is complete.
 */
#include "game/ui/hud/tasks/TaskKindViewModels.h"

#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

/// A bar only means something once the last level is being worked on.
constexpr int LevelsLeftForProgressBar = 1;

// True for every state but the first, so an upgrade that has been started counts as paid for
// whatever stage it is in.
bool IsUpgradeUnderWay(const UpgradableObjectData& object)
{
    return object.State() != UpgradableObjectState::UpgradingNotStarted;
}

}

void SimpleTaskViewModel::OnCompleted()
{
    TaskViewModel::OnCompleted();
    // Moves the bar from 0/1 to 1/1, as Refresh reads the task's completed flag.
    Refresh();
}

KillEnemiesTaskViewModel::KillEnemiesTaskViewModel(Task& task, IModelsHolder& models)
    : TaskViewModel(task, models)
{
    models.Get<EnemiesSpawnModel>().EnemyReleased.Subscribe(this, &KillEnemiesTaskViewModel::Refresh);
}

void KillEnemiesTaskViewModel::Refresh()
{
    const auto [cleared, listed] = _task.As<KillEnemiesTask>()->GetProgress();
    ShowProgress(cleared, listed);
}

ItemsTaskViewModel::ItemsTaskViewModel(Task& task, IModelsHolder& models)
    : TaskViewModel(task, models)
    , _inventory(models.Get<InventoryModel>())
    , _flyingResources(models.Get<FlyingResourcesModel>())
{
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) { HandleItemChanged(id); });
    _flyingResources.PendingResourceCountChanged.Subscribe(this, [this](ItemId id, int) { HandleItemChanged(id); });
}

void ItemsTaskViewModel::HandleItemChanged(ItemId id)
{
    // While `_required` is empty there is nothing to filter by, so any item triggers a refresh.
    // Otherwise only listed items do.
    if (_required.empty() || std::ranges::count(_required, id, &ItemTypeAmountPair::id) > 0) {
        Refresh();
    }
}

void ItemsTaskViewModel::ShowMissingItems()
{
    ItemAmounts missing;
    // Entries that come to 0 are passed on too, so a satisfied item keeps its row.
    for (const auto& [id, amount] : _required) {
        missing.push_back({id, MissingOf(id, amount)});
    }
    ShowMissing(missing);
}

CollectTaskViewModel::CollectTaskViewModel(Task& task, IModelsHolder& models)
    : ItemsTaskViewModel(task, models)
    , _settings(*task.SettingsAs<CollectItemsTaskSettings>())
{
    _required = _settings.resources;
}

int CollectTaskViewModel::MissingOf(ItemId id, int required) const
{
    const bool isEquipment = _models.Get<SettingsModel>().Local().Items().CategoryOf(id) == ItemCategory::Equipment;
    // For equipment, the inventory entry is consulted only if at least one piece with this id
    // exists; otherwise the held amount stays 0.
    const bool isUnowned = isEquipment && _inventory.GetEquipmentManager().GetAllEquipmentWithId(id).empty();
    int held = 0;
    if (const Ref<IItem> item = isUnowned ? Ref<IItem>() : _inventory.Get(id)) {
        held = static_cast<int>(_models.Get<GameplaySessionModel>().CountedTowardCurrentTask(_settings, *item));
    }
    // Items whose icons are still flying are added back, so the number drops as they land. With 10
    // required, 6 held and 2 in flight, it shows 6, then 4 after landing.
    return required - held + _flyingResources.GetPendingResources(id);
}

UpgradeToolTaskViewModel::UpgradeToolTaskViewModel(Task& task, IModelsHolder& models)
    : ItemsTaskViewModel(task, models)
{
    // Claiming at the Chimney can change both inputs of Refresh, the main tool's level and the
    // item in crafting. Claims at other workshops are ignored.
    models.Get<CraftModel>().CraftedItemsClaimed.Subscribe(this, [this](WorkshopId workshop, ItemId, int) {
        if (workshop == WorkshopId::Chimney) {
            Refresh();
        }
    });
}

void UpgradeToolTaskViewModel::Refresh()
{
    const ItemId toolId = _task->SettingsAs<UpgradeGatheringToolTaskSettings>()->toolId;
    const auto* target = _models.Get<SettingsModel>().Local().Items().Find<GatheringToolItemSettings>(toolId);
    if (!target) {
        Log::Error("Task {} asks for {}, which is no tool", _task->Settings().name, EnumName(toolId));
        return;
    }

    const int mainLevel = _models.Get<CharacterGatheringModel>().GetMainTool()->Level();
    // Anything being crafted at the Chimney is taken to be the next tool, its materials already
    // spent.
    const bool isNextPaidFor = static_cast<bool>(_models.Get<CraftModel>().GetCraftingItem(WorkshopId::Chimney));
    _required.clear();
    // Adds up the recipes still to be paid for. From main level 2 to target 4, these are levels 3
    // and 4, or only level 4 while level 3 is being crafted.
    for (int level = mainLevel + (isNextPaidFor ? 2 : 1); level <= target->level; ++level) {
        RequireMaterialsOf(ToolOfLevel(level), 1);
    }
    // Happens when the target is reached, or when it is the tool now being crafted. A count of 0
    // lists the target's materials with nothing missing.
    if (_required.empty()) {
        // With everything paid for, the materials stay, ticked.
        RequireMaterialsOf(target, 0);
    }
    ShowMissingItems();

    // With target 4, main level 3 shows 0/1 and main level 4 shows 1/1; at level 2 the bar is
    // hidden.
    if (const int levelsLeft = target->level - mainLevel; levelsLeft <= LevelsLeftForProgressBar) {
        ShowProgress(1 - levelsLeft, 1);
    } else {
        HideProgress();
    }
}

void UpgradeToolTaskViewModel::RequireMaterialsOf(const GatheringToolItemSettings* tool, int count)
{
    const ScriptableSettingsCollection& settings = _models.Get<SettingsModel>().Local();
    // A level without a tool, or a tool without a recipe, adds nothing.
    const ItemCraftSettings* recipe = tool ? settings.Craft().Get(tool->id) : nullptr;
    if (!recipe) {
        return;
    }
    for (const ItemCraftRequirement& requirement : recipe->requirements.AllItems()) {
        // A requirement that is itself a gathering tool is left out, so the list holds materials
        // only.
        if (!settings.Items().Find<GatheringToolItemSettings>(requirement.id)) {
            AddAmount(_required, requirement.id, requirement.amount * count);
        }
    }
}

int UpgradeToolTaskViewModel::MissingOf(ItemId id, int required) const
{
    return std::max(0, required - _inventory.AmountOf(id));
}

ObjectTaskViewModel::ObjectTaskViewModel(Task& task, IModelsHolder& models, TaskObjectId objectId)
    : ItemsTaskViewModel(task, models)
{
    const auto objects = SceneObjectsRegistry::GetAllConfigurable<UpgradableObject>();
    // The task names its object by a task id; the scene object translates that into the id under
    // which the model keeps its data. If none matches, `_object` stays null and there is no
    // subscription to state changes.
    const auto found = std::ranges::find(objects, objectId, &UpgradableObject::TaskId);
    if (found == objects.end()) {
        Log::Error("Task {} is about {}, which is no upgradable object of this scene", task.Settings().name,
            EnumName(objectId));
        return;
    }

    auto& upgradables = models.Get<UpgradableObjectsModel>();
    _object = upgradables.GetUpgradableObject((*found)->Id());
    upgradables.UpgradableObjectStateChanged.Subscribe(this, [this](UpgradableObjectId id, UpgradableObjectState) {
        if (_object && id == _object->Id()) {
            Refresh();
        }
    });
}

void ObjectTaskViewModel::Refresh()
{
    // MissingOf in the derived classes dereferences `_object` and relies on this check. After
    // completion the panel keeps its last numbers, even if the building changes further.
    if (_object && !_task->IsCompleted()) {
        RefreshFor(*_object);
    }
}

UpgradeObjectTaskViewModel::UpgradeObjectTaskViewModel(Task& task, IModelsHolder& models)
    : ObjectTaskViewModel(task, models, task.SettingsAs<UpgradeObjectTaskSettings>()->objectId)
    , _targetLevel(task.SettingsAs<UpgradeObjectTaskSettings>()->level)
{
}

void UpgradeObjectTaskViewModel::RefreshFor(const UpgradableObjectData& object)
{
    _required.clear();
    // The settings of level n hold the cost of leaving level n. From level 1 to target 3, levels 1
    // and 2 are summed; once the upgrade from level 1 has started, only level 2 is.
    for (int level = object.Level() + (IsUpgradeUnderWay(object) ? 1 : 0); level < _targetLevel; ++level) {
        RequireItemsOf(level, 1);
    }
    // For example, the last upgrade is under way. Listing its items with amount 0 shows them as
    // done, and also makes each pass isApplied below, so the bar is full.
    if (_required.empty() && !object.IsMaxLevelReached()) {
        RequireItemsOf(object.Level(), 0);
    }
    ShowMissingItems();

    if (_targetLevel - object.Level() <= LevelsLeftForProgressBar) {
        // The bar counts kinds of item, not pieces: with three kinds required and one fully
        // delivered, it shows 1/3.
        const auto isApplied = [&](const ItemTypeAmountPair& item) {
            return object.GetAppliedItemsCount(item.id) >= item.amount;
        };
        ShowProgress(static_cast<int>(std::ranges::count_if(_required, isApplied)), static_cast<int>(_required.size()));
    } else {
        HideProgress();
    }
}

void UpgradeObjectTaskViewModel::RequireItemsOf(int level, int count)
{
    if (const ObjectUpgradeSettings* upgrade = _object->Settings().GetUpgradeSettingsForLevel(level)) {
        for (const auto& [id, amount] : upgrade->requiredItems) {
            AddAmount(_required, id, amount * count);
        }
    }
}

int UpgradeObjectTaskViewModel::MissingOf(ItemId id, int required) const
{
    // What lies in the building counts, also while an upgrade runs and the sum starts at the level after it.
    const int applied = _object->GetAppliedItemsCount(id);
    // With 10 required, 2 in flight, 5 held and 3 applied, 4 are missing. A surplus is cut to 0.
    return std::max(0, required + _flyingResources.GetPendingResources(id) - _inventory.AmountOf(id) - applied);
}

ApplyItemsTaskViewModel::ApplyItemsTaskViewModel(Task& task, IModelsHolder& models)
    : ObjectTaskViewModel(task, models, task.SettingsAs<ApplyItemsTaskSettings>()->objectId)
{
    // The amounts are fixed by the settings, so `_required` is filled once here and RefreshFor
    // only recomputes what is missing.
    for (const auto& [id, amount] : task.SettingsAs<ApplyItemsTaskSettings>()->resources) {
        AddAmount(_required, id, amount);
    }
}

int ApplyItemsTaskViewModel::MissingOf(ItemId id, int required) const
{
    // With 20 required, 8 applied and 5 held, 7 are missing. Moving items from the inventory into
    // the building leaves the result unchanged.
    return std::max(0, required - _object->GetAppliedItemsCount(id) - _inventory.AmountOf(id));
}

}
