/*
 * Declares the daily deal card, which answers the card view from the deal itself and from sprites
 * picked at construction. For gem deals the value background and tier change after each matching
 * purchase; for the others only the claimed flag changes.
 */
#pragma once

#include "game/ui/shop/ShopUIBackgroundSettings.h"
#include "game/ui/shop/cards/ShopItemViewModel.h"

namespace Dustreach {
class DailyDealsPurchasesManager;
class FlyingResourcesFacadeModel;
class SettingsModel;
class UIModel;
}

namespace Dustreach::UI {

/// The card of one daily deal: gems for free and then for videos, or drafts and equipment after a confirmation.
class ShopDailyDealItemViewModel final : public ShopItemViewModel {
public:
    ShopDailyDealItemViewModel(Ref<DailyDeal> deal, const SettingsModel& settings, DailyDealsPurchasesManager& deals,
        FlyingResourcesFacadeModel& flyingResources, UIModel& ui);

    [[nodiscard]] std::string CardName() const override { return fmt::format("Deal{}", _deal->Slot()); }
    [[nodiscard]] Asset<Sprite> CostIcon() const override { return _costIcon; }
    [[nodiscard]] Asset<Sprite> RewardIcon() const override { return _rewardIcon; }
    [[nodiscard]] const ShopItemUI& Look() const override { return _look; }
    [[nodiscard]] Asset<Sprite> ValueBackground() const override { return _valueBackground; }
    [[nodiscard]] Ref<IInventoryItemViewModel> RewardCell() const override { return _rewardCell; }
    [[nodiscard]] std::string GetPriceValueText() const override;
    // Equal to the default reward, since a daily deal has no first-purchase bonus.
    [[nodiscard]] int GetRewardValue() const override { return _deal->Config().RewardCount(); }
    [[nodiscard]] int GetDefaultRewardValue() const override { return _deal->Config().RewardCount(); }
    [[nodiscard]] bool IsFreeDealProduct() const override { return _isFreeDealProduct; }
    [[nodiscard]] bool ShowPriceIcon() const override { return !_isFreeDealProduct; }
    [[nodiscard]] std::optional<ShopItemRectParameters> GetRewardValueRectParameters() const override;

    void HandleBuyProduct() override;
    void FlyItem(Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination,
        IDynamicResourcesFlightDestination& slidingDestination) override;
    void Dispose() override;

private:
    // Chooses between the direct gem path and the confirmation path throughout the class.
    [[nodiscard]] bool IsGems() const { return _deal->ItemType() == DailyDealItemType::GemItem; }
    [[nodiscard]] bool Matches(const DailyDeal& deal) const;
    [[nodiscard]] Ref<IInventoryItemViewModel> MakePreview() const;
    void UpdateGemValueBackground();

    // Must not be null, as the constructor and nearly every getter read through it. Declared first
    // because _isFreeDealProduct is computed from it.
    Ref<DailyDeal> _deal;
    const SettingsModel& _settings;
    DailyDealsPurchasesManager& _deals;
    FlyingResourcesFacadeModel& _flyingResources;
    UIModel& _ui;
    // Fixed at construction, so a gem deal still counts as free once its tiers are used up, and
    // the view goes on handling its tier changes.
    bool _isFreeDealProduct;
    /// Gem deals look like gem cards; the rest like the normal chest.
    ShopItemUI _look;
    // Follows the gem tier through UpdateGemValueBackground; for other deals it is set once.
    Asset<Sprite> _valueBackground;
    Asset<Sprite> _rewardIcon;
    // Set only for draft and equipment deals. Gem deals leave it empty and report ShowPriceIcon as
    // false.
    Asset<Sprite> _costIcon;
    Ref<IInventoryItemViewModel> _rewardCell;
    // Placement for the free and used-up gem tiers; the next one serves the tiers that ask for a
    // video.
    ShopItemRectParameters _freeStateRectParameters = ShopItemRectParameters::PriceState();
    ShopItemRectParameters _advertisementStateRectParameters = ShopItemRectParameters::RewardedVideoState();
};

}
