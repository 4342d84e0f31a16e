#pragma once

#include "game/flow/Scene.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/models/ModelDataBase.h"

namespace Dustreach {

class IWorkshop;

/// The batches and the counts of one scene. Each scene has keys of its own, so nothing carries over to the next.
class CraftModelData final : public ModelDataBase {
public:
    CraftModelData(Scene scene, const std::vector<Ref<IWorkshop>>& workshops);

    /// A workshop that has none is idle.
    std::map<WorkshopId, Ref<CraftingItemSerializable>> craftingItems;
    /// How many of each product were handed over.
    std::map<ItemId, int> craftedCount;

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;
    [[nodiscard]] std::string KeyOf(WorkshopId workshop) const;
    [[nodiscard]] std::string KeyOf(ItemId product) const;

    Scene _scene;
    std::vector<WorkshopId> _workshops;
    std::set<ItemId> _products;
};

}
