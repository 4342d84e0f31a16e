/*
 * Gives out a resources pack, found in the remote settings by the product's name. Process grants
 * it once for each pending building purchase, with the items that building's upgrade requires, or
 * once without them when nothing is pending. Both ways end in Grant, which applies a new pack and
 * reports the unique resources in it.
 */
#include "game/shop/processors/ResourcesPackPurchaseProcessor.h"

#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/shop/packs/ResourcesPack.h"
#include "game/world/upgradables/UpgradableObjectsSettings.h"

namespace Dustreach {

bool ResourcesPackPurchaseProcessor::Process(const StoreProduct& product)
{
    const ResourcesPackSettings* settings = _context.settings.Remote().ResourcesPacks().Get(product.name);
    if (!settings) {
        OrvoLogger::LogError(
            "StoreProduct {} can't be processed because resources pack config it was not found.", product.name);
        return false;
    }
    // The list is held by value, so taking entries out of the store data in GrantPending does not
    // shift the elements it walks over.
    if (const auto pending = _context.data.GetPendingUpgradableResourcePacks(product.name); pending.empty()) {
        Grant(*settings, {});
    } else {
        GrantPending(*settings, pending);
    }
    return true;
}

void ResourcesPackPurchaseProcessor::GrantPending(
    const ResourcesPackSettings& settings, const std::vector<UpgradableResourcesPackPurchaseInfo>& pending)
{
    if (pending.size() > MaxPendingPacksSafetyLimit) {
        OrvoLogger::LogError("ResourcesPackPurchaseProcessor.Process(): too many pending resources pack toapply ({}). "
                             "Only {} processed.",
            pending.size(), MaxPendingPacksSafetyLimit);
    }
    // With 7 purchases waiting, all 7 leave the store data, but only the first 5 are counted and
    // granted.
    for (std::size_t index = 0; index < pending.size(); ++index) {
        _context.data.RemovePendingUpgradableResourcePack(pending[index]);
        if (index < MaxPendingPacksSafetyLimit) {
            _context.data.IncreaseUpgradableResourcesPacksPurchasesCount(pending[index].upgradableObjectId);
            Grant(settings, RequiredItemsOf(pending[index]));
        }
    }
    // One save after the loop covers all the removals and counts.
    _context.data.Save();
}

void ResourcesPackPurchaseProcessor::Grant(const ResourcesPackSettings& settings, const ItemAmounts& requiredItems)
{
    const ResourcesPack pack(settings, _context.settings, _context.inventory, _context.statistics, requiredItems);
    pack.Apply();
    for (const auto& [id, amount] : pack.GetContent()) {
        if (_context.settings.Local().Items().Find<UniqueResourceSettings>(id)) {
            // The id joins the set after the event, so a listener does not find a newly granted
            // one there yet. A second grant raises the event again but leaves the set as it is.
            ExpeditionsWithRequirementNeedToBeCompleted.Raise(id);
            _grantedUniqueItems.insert(id);
        }
    }
}

ItemAmounts ResourcesPackPurchaseProcessor::RequiredItemsOf(const UpgradableResourcesPackPurchaseInfo& purchase) const
{
    // The pack is paid for, so a building that the settings have lost still gets the rest of it.
    const UpgradableObjectSettings* object =
        _context.settings.Local().UpgradableObjects().Get(purchase.upgradableObjectId);
    // A lost building and a level without upgrade settings end alike, with the empty amounts that
    // a plain pack gets.
    const ObjectUpgradeSettings* upgrade =
        object ? object->GetUpgradeSettingsForLevel(purchase.upgradableObjectLevel) : nullptr;
    return upgrade ? upgrade->requiredItems : ItemAmounts();
}

}
