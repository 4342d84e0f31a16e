/*
 * Reads which packs exist and which pack each building offers, and answers lookups on both lists.
 * A building leads to a product name, and that name leads to the pack's settings.
 */
#include "game/shop/packs/ResourcesPacksSettings.h"

#include "game/models/PlexoraConfig.h"

namespace Dustreach {

void ResourcesPackSettings::Describe(Fields& fields)
{
    fields.Add("productName", productName);
    fields.Add("resourcesMultiplier", resourcesMultiplier);
    fields.Add("uniqueResourcesMultiplier", uniqueResourcesMultiplier);
    fields.Add("coinsCoefficient", coinsCoefficient);
    fields.Add("coinsCalculationStrategy", coinsCalculationStrategy);
    fields.Add("keys", keys);
    fields.Add("drafts", drafts);
    fields.Optional("fixedResources", fixedResources);
}

void ResourcesPacksSettings::Describe(Fields& fields)
{
    fields.Add("packs", _packs);
}

const ResourcesPackSettings* ResourcesPacksSettings::Get(StoreProductName product) const
{
    // If a product is listed twice, the first entry wins. The pointer leads into `_packs`, so it
    // holds only while that list isn't changed.
    const auto found = std::ranges::find(_packs, product, &ResourcesPackSettings::productName);
    return found == _packs.end() ? nullptr : &*found;
}

void ResourcePacksByUpgradableObject::Entry::Describe(Fields& fields)
{
    fields.Add("upgradableObjectId", upgradableObjectId);
    fields.Add("resourcesPackProductId", resourcesPackProductId);
}

void ResourcePacksByUpgradableObject::Describe(Fields& fields)
{
    fields.Add("resourcePacks", _resourcePacks);
}

StoreProductName ResourcePacksByUpgradableObject::Get(Gameplay::UpgradableObjectId object) const
{
    const auto found = std::ranges::find(_resourcePacks, object, &Entry::upgradableObjectId);
    // `None` stands for a building without an entry, so callers need to test for it before they
    // look up a pack.
    return found == _resourcePacks.end() ? StoreProductName::None : found->resourcesPackProductId;
}

bool ResourcesPacksSettings::EnableResourcesPacksWindow() const
{
    // The remote value is a number and not a flag: only exactly 1 turns the window on, so 0 and 2
    // both leave it off.
    return PlexoraConfig::RemoteConfig().enableResourcesPacksWindow == 1;
}

}
