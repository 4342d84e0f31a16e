/*
 * On the completion of a scene, empties the inventory of the unique resources that the local item
 * settings list.
 */
#include "game/items/ItemsCleanUpModel.h"

#include "game/flow/GlobalProgressModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

ItemsCleanUpModel::ItemsCleanUpModel(
    SettingsModel& settings, InventoryModel& inventory, GlobalProgressModel& globalProgress)
    : _settings(settings)
    , _inventory(inventory)
{
    globalProgress.SceneCompleted.Subscribe(this, &ItemsCleanUpModel::RemoveUniqueResources);
}

void ItemsCleanUpModel::RemoveUniqueResources()
{
    for (const UniqueResourceSettings& resource : _settings.Local().Items().UniqueResources()) {
        // With nothing left there is no removal, and so no movement with an amount of 0.
        if (const int amount = _inventory.AmountOf(resource.id); amount > 0) {
            _inventory.Remove(resource.id, amount, ResourceMovementSource::SceneCompletion);
        }
        // This runs even when nothing was left to remove, as for a part that has been used up.
        _inventory.ResetTotalAmountOfItem(resource.id);
    }
}

}
