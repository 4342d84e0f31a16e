/*
 * Runs timed crafting, with at most one batch for each workshop id. The constructor gathers the
 * workshops in reach, StartCraft takes the inputs and stores a batch with its end time, Update or
 * SkipTime marks it crafted once that time has come, and ClaimCraftResult or StopCraft hands over
 * the products and removes the batch. Batches and counts live in _data, which is what gets saved.
 * A batch's events follow the change in _data, so a listener that asks the model sees the new
 * state.
 */
#include "game/items/crafting/CraftModel.h"

#include "game/flow/GlobalProgressSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/MailmanSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"

namespace Dustreach {

namespace {

using WorkshopList = std::vector<Ref<IWorkshop>>;

void AddCraftersOf(const MailmanSceneSettings& location, WorkshopList& workshops)
{
    for (const ICrafterNPC& crafter : location.npcs) {
        for (const IWorkshopInfo* info : crafter.WorkshopsInfo()) {
            workshops.push_back(Make<VirtualWorkshop>(*info, crafter));
        }
    }
}

WorkshopList GatherWorkshops(const ScriptableSettingsCollection& settings, Scene current)
{
    WorkshopList workshops;
    for (const Scene scene : settings.GlobalProgress().scenesSequence) {
        // Stops at the current scene, so only earlier scenes lend their crafters; a current scene
        // that is not in the sequence gets the crafters of all of them.
        if (scene == current) {
            break;
        }
        if (const MailmanSceneSettings* location = settings.Mailman().Get(scene)) {
            AddCraftersOf(*location, workshops);
        }
    }
    for (Workshop* view : Gameplay::SceneObjectsRegistry::GetAllConfigurable<Workshop>()) {
        // The workshop in the scene replaces any other with its id, so GetWorkshop finds the one
        // that has a view.
        if (std::erase_if(
                workshops, [view](const auto& other) { return other->GetWorkshopId() == view->GetWorkshopId(); })
            > 0) {
            OrvoLogger::LogError("Workshop {} is both in this scene and with the mailman.", view->GetWorkshopId());
        }
        workshops.push_back(Make<PhysicalWorkshop>(*view));
    }
    return workshops;
}

}

// Members are initialised in the order of their declaration, so _workshops must stay declared
// before _data, which takes its save keys from that list.
CraftModel::CraftModel(SettingsModel& settings, ScenesModel& scenes, InventoryModel& inventory, TimeModel& time)
    : _settings(settings)
    , _inventory(inventory)
    , _time(time)
    , _workshops(GatherWorkshops(settings.Local(), scenes.CurrentScene()))
    , _data(scenes.CurrentScene(), _workshops)
{
}

void CraftModel::OnDataLoaded()
{
    for (Workshop* view : Gameplay::SceneObjectsRegistry::GetAllConfigurable<Workshop>()) {
        view->SetState(_data.craftingItems.contains(view->GetWorkshopId()));
        // The forge's marker depends on whether there is a next tool, which is the gathering model's business.
        if (view->GetWorkshopId() != WorkshopId::Chimney) {
            view->SetProductionAvailability(true);
        }
    }
}

void CraftModel::Update()
{
    // Walks the workshops and not the batches, because a listener of CraftFinished may claim at
    // once, which erases from the map.
    for (const Ref<IWorkshop>& workshop : _workshops) {
        if (const auto batch = BatchOf(workshop->GetWorkshopId())) {
            FinishIfDue(workshop->GetWorkshopId(), *batch);
        }
    }
}

Ref<IWorkshop> CraftModel::GetWorkshop(WorkshopId id) const
{
    const auto found = std::ranges::find(_workshops, id, &IWorkshop::GetWorkshopId);
    return found == _workshops.end() ? nullptr : *found;
}

std::map<WorkshopId, Ref<ICraftingItem>> CraftModel::GetAllCraftingItems() const
{
    return {_data.craftingItems.begin(), _data.craftingItems.end()};
}

int CraftModel::GetTotalAmountOfCraftedItems(ItemId product) const
{
    const auto found = _data.craftedCount.find(product);
    return found == _data.craftedCount.end() ? 0 : found->second;
}

void CraftModel::StartCraft(WorkshopId id, ItemId product, int amount)
{
    if (const auto running = BatchOf(id)) {
        OrvoLogger::LogError(
            "An attempt to start {} craft in workshop {}, but another items is in crafting process already: {}.",
            product, id, running->GetItemId());
        return;
    }
    if (!GetWorkshop(id)) {
        OrvoLogger::LogError("An attempt to start {} craft in workshop {}, which is out of reach.", product, id);
        return;
    }
    const ItemCraftSettings* recipe = _settings.Local().Craft().Get(product);
    if (!recipe) {
        return;
    }
    // Whole seconds, rounded down: 3 products at 2.5 seconds each make 7.5, so the batch is due 7
    // seconds from now.
    const std::int64_t doneTime = Time::UtcNow() + FloorToInt(recipe->duration * static_cast<float>(amount));
    _data.craftingItems[id] =
        Make<CraftingItemSerializable>(product, amount, doneTime, recipe->requirements.ItemsToSpendOnClaim(amount));
    _inventory.RemoveAll(recipe->requirements.InstantlyRequiredItems(amount), SourceFor(product));
    ShowProduction(id, true);
    CraftStarted.Raise(id, product);
}

void CraftModel::StopCraft(WorkshopId id)
{
    const auto batch = BatchOf(id);
    if (!batch || batch->IsCrafted()) {
        return;
    }
    const ItemId product = batch->GetItemId();
    if (IsTool(product)) {
        OrvoLogger::LogError("Crafting stopping is not implemented for gathering tools");
        return;
    }
    const ItemCraftSettings* recipe = _settings.Local().Craft().Get(product);
    if (!recipe) {
        return;
    }

    // Clamped, because the batch may be overdue while the game is paused, and the clock may have been set back.
    const float count = static_cast<float>(batch->Count());
    const float wholeTime = recipe->duration * count;
    // The share of the work still to do. With 4 products at 10 seconds each and 25 seconds left it
    // is 25 / 40 = 0.625, so finished is 0.375 * 4 = 1.5, rounded down to 1. A recipe that takes
    // no time counts as fully done.
    const float left = wholeTime > 0.0f ? Clamp01(_time.GetSecondsLeft(batch->CraftDoneTime()) / wholeTime) : 0.0f;
    const int finished = FloorToInt((1.0f - left) * count);

    // Amounts for one product, hence the factor count below. At 3 for each of 4 products and 0.625
    // left, 7.5 is rounded up to a refund of 8.
    ItemAmounts refund = recipe->requirements.InstantlyRequiredItems();
    for (auto& [input, amount] : refund) {
        amount = CeilToInt(left * static_cast<float>(amount) * count);
    }
    _inventory.AddAll(refund, ResourceMovementSource::StopCraft);
    HandOver(id, product, finished);
    // These amounts already cover the whole batch, so there is no factor count: of 8, 0.375 * 8 =
    // 3 are taken. The local batch is still needed here, though HandOver has erased the map's
    // entry.
    for (const auto& [input, amount] : batch->ItemsToSpendOnClaim()) {
        _inventory.Remove(
            input, FloorToInt((1.0f - left) * static_cast<float>(amount)), ResourceMovementSource::StopCraft);
    }
    CraftedItemsClaimed.Raise(id, product, finished);
    ShowProduction(id, false);
    CraftStopped.Raise(id, refund, product, finished);
}

void CraftModel::SkipTime(WorkshopId id, std::int64_t secondsToSkip)
{
    if (const auto batch = BatchOf(id); batch && !batch->IsCrafted()) {
        // Not earlier than now: with the end at 1000, the time at 900 and 300 to skip, the end
        // becomes 900 and not 700.
        batch->SetCraftDoneTime(std::max(batch->CraftDoneTime() - secondsToSkip, Time::UtcNow()));
        FinishIfDue(id, *batch);
    }
}

void CraftModel::ClaimCraftResult(WorkshopId id)
{
    const auto batch = BatchOf(id);
    if (!batch) {
        OrvoLogger::LogError("An attempt to claim crafted item for workshop {}, but there is nothing to claim.", id);
        return;
    }
    const ItemId product = batch->GetItemId();
    // Goes by the mark and not by the clock, so a batch whose time is up can be claimed only after
    // Update or SkipTime has marked it.
    if (!batch->IsCrafted()) {
        OrvoLogger::LogError("An attempt to claim crafted item {} whencrafting is not finished, time left: {}", product,
            _time.GetSecondsLeft(batch->CraftDoneTime()));
        return;
    }
    _inventory.RemoveAll(batch->ItemsToSpendOnClaim(), SourceFor(product));
    HandOver(id, product, batch->Count());
    CraftedItemsClaimed.Raise(id, product, batch->Count());
}

void CraftModel::CraftAndClaimInitialTool()
{
    const std::vector<GatheringToolItemSettings>& tools = _settings.Local().Items().GatheringTools();
    // This goes past HandOver, so neither the batches nor the crafted counts change. Without a
    // level 1 tool nothing happens.
    if (const auto tool = std::ranges::find(tools, 1, &GatheringToolItemSettings::level); tool != tools.end()) {
        _inventory.Add(tool->id, 1, ResourceMovementSource::CraftAndClaimInitialTool);
        CraftedItemsClaimed.Raise(WorkshopId::Chimney, tool->id, 1);
    }
}

Ref<CraftingItemSerializable> CraftModel::BatchOf(WorkshopId id) const
{
    const auto found = _data.craftingItems.find(id);
    return found == _data.craftingItems.end() ? nullptr : found->second;
}

bool CraftModel::IsTool(ItemId product) const
{
    return _settings.Local().Items().CategoryOf(product) == ItemCategory::GatheringTool;
}

const char* CraftModel::SourceFor(ItemId product) const
{
    return IsTool(product) ? ResourceMovementSource::ToolUpgrade : ResourceMovementSource::ResourceConverter;
}

void CraftModel::FinishIfDue(WorkshopId id, CraftingItemSerializable& batch)
{
    if (!batch.IsCrafted() && _time.GetSecondsLeft(batch.CraftDoneTime()) <= 0.0f) {
        // Marked before the event, so that the batch is reported once and a listener can claim it
        // straight away.
        batch.MarkCrafted();
        ShowProduction(id, false);
        CraftFinished.Raise(id, batch.GetItemId());
    }
}

void CraftModel::HandOver(WorkshopId id, ItemId product, int count)
{
    _inventory.Add(product, count, SourceFor(product));
    _data.craftingItems.erase(id);
    _data.craftedCount[product] += count;
}

void CraftModel::ShowProduction(WorkshopId id, bool isInProcess)
{
    // For a virtual workshop the cast gives null, and there is nothing to show.
    const Ref<PhysicalWorkshop> workshop = GetWorkshop(id).As<PhysicalWorkshop>();
    if (workshop && workshop->WorkshopView()) {
        workshop->WorkshopView()->SetState(isInProcess);
    }
}

}
