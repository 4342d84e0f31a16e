/*
 * Turns a bought product into what the player gets, with one processor for each category listed in
 * the map at the end. Depending on the category, Process changes the inventory, the store data or
 * the ads bridge through the context, and answers whether the product could be given. Gems and
 * tickets share one rule with different terms, while boosters and multipliers share another that
 * only sets a flag. The processors hold references to the same objects, so what one writes there
 * the others see.
 */
#include "game/shop/processors/IPurchaseProcessor.h"

#include "game/bridges/AdSettings.h"
#include "game/bridges/PlexoraModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/shop/packs/ResourcesPack.h"
#include "game/shop/processors/ResourcesPackPurchaseProcessor.h"
#include "game/ui/common/FloatingTextPanel.h"

namespace Dustreach {

namespace {

/// Gems and tickets: an amount from a remote list, with a bonus the first time.
class CurrencyPurchaseProcessor : public IPurchaseProcessor {
public:
    // The rewards are a reference while the rest is held by value, so the list they refer to has
    // to outlive the processor.
    struct Terms {
        ItemId currency;
        const ProductRewards& rewards;
        float firstTimeMultiplier;
        std::string failureText;
    };

    CurrencyPurchaseProcessor(const PurchaseContext& context, Terms terms)
        : IPurchaseProcessor(context)
        , _terms(std::move(terms))
    {
    }

    bool Process(const StoreProduct& product) override
    {
        const int reward = _terms.rewards.GetReward(product.id);
        // A reward of zero or less stands for a product that cannot be given, and leaving here
        // keeps the inventory untouched.
        if (reward <= 0) {
            UI::ShowFloatingText(_context.ui, _terms.failureText);
            return false;
        }
        // The reward is looked up by id but the purchase history by name, so both have to fit the
        // product.
        const bool isFirstTime = !_context.data.HasAlreadyPurchasedThisProduct(product.name);
        // The bonus is rounded down: a reward of 25 with a multiplier of 1.5 makes 37.5 and adds
        // 37, while a repeated purchase adds the plain 25.
        const int amount = isFirstTime ? FloorToInt(static_cast<float>(reward) * _terms.firstTimeMultiplier) : reward;
        _context.inventory.Add(_terms.currency, amount,
            fmt::format("{}zelvane_run_{}", ResourceMovementSource::PurchasedProduct, product.name));
        return true;
    }

private:
    Terms _terms;
};

class GemsPurchaseProcessor final : public CurrencyPurchaseProcessor {
public:
    explicit GemsPurchaseProcessor(const PurchaseContext& context)
        : CurrencyPurchaseProcessor(
            context, {ItemId::Gems, context.settings.Remote().Shop().GetGemsConfig(), 2.0f, "Failed to purchase Gems"})
    {
    }
};

class TicketsPurchaseProcessor final : public CurrencyPurchaseProcessor {
public:
    explicit TicketsPurchaseProcessor(const PurchaseContext& context)
        : CurrencyPurchaseProcessor(context,
            {ItemId::SkipTimeTicket, context.settings.Remote().Shop().GetTicketsConfig(), 1.5f,
                "Failed to purchase Tickets"})
    {
    }
};

/// Boosters and reward multipliers, which only have to be owned.
class OwnershipPurchaseProcessor : public IPurchaseProcessor {
public:
    using IPurchaseProcessor::IPurchaseProcessor;

    bool Process(const StoreProduct& product) override
    {
        // The flag is kept under the product id, not the name, so a reader has to ask with the
        // same id.
        _context.data.UpdateNonConsumablePurchaseStatus(product.id, true);
        return true;
    }
};

/// The tool-damage booster reads its ownership.
class BoostPurchaseProcessor final : public OwnershipPurchaseProcessor {
public:
    using OwnershipPurchaseProcessor::OwnershipPurchaseProcessor;
};

/// Scavenging, the mines and expeditions read these as owned.
class RewardMultiplierProcessor final : public OwnershipPurchaseProcessor {
public:
    using OwnershipPurchaseProcessor::OwnershipPurchaseProcessor;
};

class NoAdsPurchaseProcessor final : public IPurchaseProcessor {
public:
    using IPurchaseProcessor::IPurchaseProcessor;

    bool Process(const StoreProduct& product) override
    {
        // A repeated run succeeds without giving anything, so one purchase does not bring the
        // tickets twice.
        if (_context.data.WasNonConsumablePurchased(product.id)) {
            return true;
        }
        _context.plexora.SetNoAdsPurchased();
        // Someone who already holds tickets gets no more of them, but the ads are still turned
        // off.
        if (!_context.inventory.Has(ItemId::SkipTimeTicket)) {
            const int tickets = _context.settings.Remote().GetAdSettings().NoAdsTicketsReward();
            _context.inventory.Add(ItemId::SkipTimeTicket, tickets, ResourceMovementSource::NoAdsOffer);
        }
        // The check at the top reads this flag; without it a second run would give tickets again
        // to a player who has used them up.
        _context.data.UpdateNonConsumablePurchaseStatus(product.id, true);
        return true;
    }
};

/// The battle pass hears of its products through `StoreModel::PurchaseCompleted`.
class BattlePassPurchaseProcessor final : public IPurchaseProcessor {
public:
    using IPurchaseProcessor::IPurchaseProcessor;

    // Success has to be reported although nothing is given here, or the product would count as one
    // that could not be given.
    bool Process(const StoreProduct&) override { return true; }
};

}

bool CPBoosterPackPurchaseProcessor::Process(const StoreProduct& product)
{
    const ResourcesPackSettings* pack = _context.settings.Remote().CPBoosterPacks().Get(product.name);
    // After this failure the last applied content is still that of an earlier pack, so it tells
    // something about this product only when the result is true.
    if (!pack) {
        OrvoLogger::LogError("StoreProduct {} can't be processed because it has no pack settings.", product.name);
        return false;
    }
    const ResourcesPack granted(*pack, _context.settings, _context.inventory, _context.statistics);
    granted.Apply();
    _lastAppliedContent = granted.GetContent();
    // Only a pack that was applied is counted, and the save then writes the new count.
    ++_context.data.purchasedCPBoosterPacks[product.name];
    _context.data.Save();
    return true;
}

// Each processor copies the context, but the copy is made of references, so the models behind it
// have to outlive the map. A category that is not listed gets no entry, so a lookup has to allow
// for a miss.
std::map<StoreProductCategory, Ref<IPurchaseProcessor>> BuildPurchaseProcessors(const PurchaseContext& context)
{
    using Category = StoreProductCategory;
    return {
        {Category::NoAds, Make<NoAdsPurchaseProcessor>(context)},
        {Category::Gems, Make<GemsPurchaseProcessor>(context)},
        {Category::ResourcesPacks, Make<ResourcesPackPurchaseProcessor>(context)},
        {Category::Boosters, Make<BoostPurchaseProcessor>(context)},
        {Category::RewardMultipliers, Make<RewardMultiplierProcessor>(context)},
        {Category::SkipTimeTickets, Make<TicketsPurchaseProcessor>(context)},
        {Category::CPBoosterPack, Make<CPBoosterPackPurchaseProcessor>(context)},
        {Category::BattlePass, Make<BattlePassPurchaseProcessor>(context)},
    };
}

}
