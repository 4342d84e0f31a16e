#pragma once

#include "game/items/crafting/CraftModelData.h"
#include "game/items/crafting/IWorkshop.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class InventoryModel;
class ScenesModel;
class SettingsModel;
class TimeModel;

/// Turns items into other items over real time, one batch to a workshop. It serves the workshops of the current scene
/// and the crafters of the scenes before it.
class CraftModel final : public ModelBase, public IUpdateListener {
public:
    CraftModel(SettingsModel& settings, ScenesModel& scenes, InventoryModel& inventory, TimeModel& time);

    // Each with the workshop and its product.
    Event<WorkshopId, ItemId> CraftStarted;
    /// Raised again after a restart, for a batch that was not claimed.
    Event<WorkshopId, ItemId> CraftFinished;
    /// With the count handed over; also after a stop, when that may be 0.
    Event<WorkshopId, ItemId, int> CraftedItemsClaimed;
    /// With the refund, the product and the count that was finished.
    Event<WorkshopId, const ItemAmounts&, ItemId, int> CraftStopped;

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Update() override;

    /// Empty for one that is out of reach.
    [[nodiscard]] Ref<IWorkshop> GetWorkshop(WorkshopId id) const;
    [[nodiscard]] std::vector<Ref<VirtualWorkshop>> VirtualWorkshops() const
    {
        return WorkshopsOfKind<VirtualWorkshop>();
    }
    [[nodiscard]] std::vector<Ref<PhysicalWorkshop>> PhysicalWorkshops() const
    {
        return WorkshopsOfKind<PhysicalWorkshop>();
    }
    /// Empty while the workshop is idle.
    [[nodiscard]] Ref<ICraftingItem> GetCraftingItem(WorkshopId id) const { return BatchOf(id); }
    [[nodiscard]] std::map<WorkshopId, Ref<ICraftingItem>> GetAllCraftingItems() const;
    /// In this scene.
    [[nodiscard]] int GetTotalAmountOfCraftedItems(ItemId product) const;

    /// Takes the inputs without asking whether there are enough: the caller has.
    void StartCraft(WorkshopId id, ItemId product, int amount);
    /// Refunds the unfinished share of the inputs and hands over the finished products. A tool upgrade can't be
    /// stopped.
    void StopCraft(WorkshopId id);
    void SkipTime(WorkshopId id, std::int64_t secondsToSkip);
    void ClaimCraftResult(WorkshopId id);
    /// The story's gift of the level-1 tool.
    void CraftAndClaimInitialTool();

private:
    template <class Kind>
    [[nodiscard]] std::vector<Ref<Kind>> WorkshopsOfKind() const
    {
        std::vector<Ref<Kind>> found;
        for (const Ref<IWorkshop>& workshop : _workshops) {
            if (Ref<Kind> match = workshop.As<Kind>()) {
                found.push_back(match);
            }
        }
        return found;
    }

    void OnDataLoaded() override;
    [[nodiscard]] Ref<CraftingItemSerializable> BatchOf(WorkshopId id) const;
    [[nodiscard]] bool IsTool(ItemId product) const;
    [[nodiscard]] const char* SourceFor(ItemId product) const;
    void FinishIfDue(WorkshopId id, CraftingItemSerializable& batch);
    void HandOver(WorkshopId id, ItemId product, int count);
    void ShowProduction(WorkshopId id, bool isInProcess);

    const SettingsModel& _settings;
    InventoryModel& _inventory;
    const TimeModel& _time;
    std::vector<Ref<IWorkshop>> _workshops;
    CraftModelData _data;
};

}
