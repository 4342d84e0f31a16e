/*
 * Turns a pack's content into the cells of its card, and carries a purchase from the click to the
 * flight of what was bought. The constructor groups the content into item view models once.
 * HandleBuyButtonClick keeps the rects it is given and starts the purchase, and a successful one
 * goes on to HandlePurchased. That walks the pack's content again and not the cells, so drafts
 * that share a cell still fly as separate entries.
 */
#include "game/ui/shop/packs/ResourcesPackViewModel.h"

#include "engine/widgets/RectTransform.h"
#include "framework/NumberFormats.h"
#include "game/items/catalogue/IconsCollection.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"

namespace Dustreach::UI {

namespace {

// Applies to one content entry, not to the whole pack.
constexpr int MaxFlyingIcons = 5;

}

// The icon and the background read _itemCategory, so it has to stay declared before them: members
// are initialised in the order of their declaration.
ResourcesPackItemViewModel::ResourcesPackItemViewModel(const SettingsModel& settings, ItemId id, int amount)
    : _itemId(id)
    , _itemCategory(settings.Local().Items().CategoryOf(id))
    , _amount(Orvo::ToKiloString(amount))
    , _icon(_itemCategory == ItemCategory::Draft ? settings.Local().GetIconsCollection().GetGenericIcon(_itemCategory)
                                                 : settings.Local().Items().IconOf(id))
    , _backgroundType(id == ItemId::KeyGold || id == ItemId::Coins || _itemCategory == ItemCategory::Draft
              ? BackgroundType::BonusItem
              : BackgroundType::RequiredItem)
{
}

// The pack parameter is moved from, so the price and the loop below read _resourcesPack, which
// must stay declared before _price.
ResourcesPackViewModel::ResourcesPackViewModel(Ref<const Gameplay::UpgradableObjectData> building, ResourcesPack pack,
    const IStatisticsStorage&, StoreModel& store, const SettingsModel& settings, FlyingResourcesFacadeModel* flying)
    : _building(std::move(building))
    , _resourcesPack(std::move(pack))
    , _store(store)
    , _settings(settings)
    , _flying(flying)
    , _price(store.GetPrice(_resourcesPack.ProductName()))
{
    // Drafts are one cell, and a gold key comes last.
    int drafts = 0;
    std::optional<ItemTypeAmountPair> goldKey;
    // For example, coins 100, one draft 2, a gold key 1 and another draft 3 become three cells:
    // coins 100, drafts 5, gold key 1.
    for (const ItemTypeAmountPair& entry : _resourcesPack.GetContent()) {
        if (settings.Local().Items().CategoryOf(entry.id) == ItemCategory::Draft) {
            drafts += entry.amount;
        } else if (entry.id == ItemId::KeyGold && entry.amount > 0) {
            goldKey = entry;
        } else {
            _itemViewModels.push_back(Make<ResourcesPackItemViewModel>(settings, entry.id, entry.amount));
        }
    }
    // This one cell is filed under DraftTop, so the flights of other drafts don't find it by id
    // and go by category.
    if (drafts > 0) {
        _itemViewModels.push_back(Make<ResourcesPackItemViewModel>(settings, ItemId::DraftTop, drafts));
    }
    if (goldKey) {
        _itemViewModels.push_back(Make<ResourcesPackItemViewModel>(settings, goldKey->id, goldKey->amount));
    }
}

void ResourcesPackViewModel::HandleBuyButtonClick(PackFlightOrigins origins)
{
    // Kept in a member because the flights start later, from the purchase's callback.
    _origins = std::move(origins);
    // The purchase may drop the card that asked for it: the callback keeps this alive until the items have flown.
    _store.BuyUpgradableResourcesPack(_building->Id(), _building->Level(), _resourcesPack,
        [self = Ref<ResourcesPackViewModel>(this)](bool isPurchased) {
            if (isPurchased) {
                self->HandlePurchased();
            }
        });
}

void ResourcesPackViewModel::HandlePurchased()
{
    if (!_flying) {
        return;
    }
    for (const auto& [id, amount] : _resourcesPack.GetContent()) {
        RectTransform* origin = nullptr;
        if (const auto byId = _origins.byItemId.find(id); byId != _origins.byItemId.end()) {
            origin = byId->second.Get();
        }
        // Reached when the id has no cell or its handle gives no rect. An entry without a rect for
        // its category either is passed over, and the others still fly.
        if (!origin) {
            const auto byCategory = _origins.byItemCategory.find(_settings.Local().Items().CategoryOf(id));
            origin = byCategory != _origins.byItemCategory.end() ? byCategory->second.Get() : nullptr;
        }
        if (origin) {
            _flying->StartFlightToItemsPanel(id, amount, origin->WorldCenter(), MaxFlyingIcons);
        }
    }
}

}
