#pragma once

#include "engine/core/Object.h"
#include "game/shop/StoreProduct.h"
#include "game/shop/offers/SpecialOffersModelData.h"
#include "game/shop/packs/ResourcesPack.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class IStatisticsStorage;
class InventoryModel;
class SettingsModel;
class StoreModel;
class UIModel;
namespace Gameplay {
class BoostersModel;
class CharacterGatheringModel;
class GameplaySessionModel;
class Task;
}
}

namespace Dustreach {

/// What an offer sells.
class ISpecialOfferInfo {
public:
    virtual ~ISpecialOfferInfo() = default;

    [[nodiscard]] virtual StoreProductName ProductName() const = 0;
    /// Null for an offer that grants no pack, or whose pack has no settings.
    [[nodiscard]] virtual const ResourcesPack* GetResourcesPack() const = 0;
};

/// Watches the game for the moment that its offer fits, and then marks it pending.
class ISpecialOffersProcessor : public ISpecialOfferInfo {
public:
    /// Opens the offer's window, unless the offer has nothing left to sell.
    virtual void ShowOffer(UIModel& ui) = 0;
    /// Whether the HUD and the shop may show the offer as a button or a card now.
    [[nodiscard]] virtual bool CanShowInUI() const = 0;
    virtual void Dispose() = 0;
};

/// The models that the offers read.
struct SpecialOfferContext {
    SpecialOffersModelData& data;
    UIModel& ui;
    SettingsModel& settings;
    StoreModel& store;
    Gameplay::BoostersModel& boosters;
    Gameplay::GameplaySessionModel& session;
    Gameplay::CharacterGatheringModel& gathering;
    FlyingResourcesFacadeModel& flying;
    InventoryModel& inventory;
    IStatisticsStorage& statistics;
};

/// The part that every offer shares: its window, and the reading of the story's progress.
class SpecialOfferProcessor : public Object, public ISpecialOffersProcessor {
public:
    SpecialOfferProcessor(const SpecialOfferContext& context, SpecialOffer offer, StoreProductName product);

    [[nodiscard]] StoreProductName ProductName() const final { return _product; }
    [[nodiscard]] const ResourcesPack* GetResourcesPack() const override { return nullptr; }
    void ShowOffer(UIModel& ui) override;
    void Dispose() override { EndSubscriptions(); }

protected:
    void OpenWindow(UIModel& ui);
    /// A finished chain has passed every threshold.
    [[nodiscard]] bool HasReachedTask(int number) const;
    [[nodiscard]] bool Owns(StoreProductName product) const;
    [[nodiscard]] int Shown() const { return _context.data.GetShownOffersCount(_offer); }
    void MarkPending() { _context.data.SetOfferPendingState(_offer, true); }

    SpecialOfferContext _context;
    SpecialOffer _offer;
    StoreProductName _product;
};

/// Pops up after an interstitial, from a task on.
class NoAdsOfferProcessor final : public SpecialOfferProcessor {
public:
    explicit NoAdsOfferProcessor(const SpecialOfferContext& context);

    void ShowOffer(UIModel& ui) override;
    [[nodiscard]] bool CanShowInUI() const override;

private:
    void HandleInterstitialEnded();
};

/// Pops up when the tool booster's first run has ended.
class ToolBoosterOfferProcessor final : public SpecialOfferProcessor {
public:
    explicit ToolBoosterOfferProcessor(const SpecialOfferContext& context);

    void ShowOffer(UIModel& ui) override;
    [[nodiscard]] bool CanShowInUI() const override;
};

/// A pack of tickets and gems. Each pops up once, and stays in the HUD and the shop until it is bought or a later pack
/// has popped up.
class TicketsPackOfferProcessor : public SpecialOfferProcessor {
public:
    TicketsPackOfferProcessor(const SpecialOfferContext& context, SpecialOffer offer, StoreProductName product);

    [[nodiscard]] const ResourcesPack* GetResourcesPack() const final { return _pack ? &*_pack : nullptr; }

protected:
    [[nodiscard]] int ShownOf(SpecialOffer offer) const { return _context.data.GetShownOffersCount(offer); }
    [[nodiscard]] std::int64_t TicketsEverReceived() const;

    std::optional<ResourcesPack> _pack;
};

/// For a player who has never had a ticket.
class TicketsPackOneOfferProcessor final : public TicketsPackOfferProcessor {
public:
    explicit TicketsPackOneOfferProcessor(const SpecialOfferContext& context);

    [[nodiscard]] bool CanShowInUI() const override;

private:
    void HandleTaskChanged(Gameplay::Task* task);
};

/// For a no-ads owner who has run out of tickets: pack two while no more than the no-ads gift was ever received, pack
/// three after more.
class TicketsPackRefillOfferProcessor : public TicketsPackOfferProcessor {
public:
    TicketsPackRefillOfferProcessor(const SpecialOfferContext& context, SpecialOffer offer, StoreProductName product);

protected:
    [[nodiscard]] int NoAdsTickets() const;

private:
    void Check();
    [[nodiscard]] virtual int Threshold() const = 0;
    [[nodiscard]] virtual bool FitsTicketsReceived(std::int64_t received) const = 0;
};

class TicketsPackTwoOfferProcessor final : public TicketsPackRefillOfferProcessor {
public:
    explicit TicketsPackTwoOfferProcessor(const SpecialOfferContext& context);

    [[nodiscard]] bool CanShowInUI() const override;

private:
    [[nodiscard]] int Threshold() const override;
    [[nodiscard]] bool FitsTicketsReceived(std::int64_t received) const override { return received <= NoAdsTickets(); }
};

class TicketsPackThreeOfferProcessor final : public TicketsPackRefillOfferProcessor {
public:
    explicit TicketsPackThreeOfferProcessor(const SpecialOfferContext& context);

    [[nodiscard]] bool CanShowInUI() const override;

private:
    [[nodiscard]] int Threshold() const override;
    [[nodiscard]] bool FitsTicketsReceived(std::int64_t received) const override { return received > NoAdsTickets(); }
};

}
