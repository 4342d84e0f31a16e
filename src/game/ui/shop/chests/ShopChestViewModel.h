/*
 * Declares the state and actions of one shop chest as its card sees them. Values that change while
 * the shop is open are read-only reactive properties, which the private update methods write; the
 * artwork is looked up by tier on each call. The models are held by reference and have to outlive
 * this object, and Dispose ends the subscriptions made to them.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/ui/shop/chests/ShopChestPriceAreaExt.h"

namespace Dustreach {
class ChestPurchasesManager;
class IModelsHolder;
class InventoryModel;
class TimeModel;
class UIModel;
}

namespace Dustreach::UI {

/// One chest of the shop: what it can hold, what it costs now, and whether its video opens it.
class ShopChestViewModel final : public ViewModel {
public:
    ShopChestViewModel(ShopChestsTier tier, IModelsHolder& models);

    // True while the price area shows a key as its icon.
    [[nodiscard]] const IReactiveProperty<bool>& ShowKeysExclamation() const { return _showKeysExclamation; }
    /// True while the video waits for its cooldown.
    [[nodiscard]] const IReactiveProperty<bool>& ToggleWatchAd() const { return _toggleWatchAd; }
    [[nodiscard]] const IReactiveProperty<std::string>& RemainingTimeForNextWatchAd() const
    {
        return _remainingTimeForNextWatchAd;
    }
    [[nodiscard]] const IReactiveProperty<std::string>& InfoText() const { return _infoText; }
    [[nodiscard]] const IReactiveProperty<std::string>& PriceText() const { return _priceText; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& PriceIcon() const { return _priceIcon; }
    [[nodiscard]] ShopChestsTier Tier() const { return _tier; }
    // Refers into _content, which the tier 2 chest replaces when its secured reward count changes;
    // copy the text to keep an earlier value.
    [[nodiscard]] const std::string& HeaderText() const { return _content.shopChestHeader; }
    [[nodiscard]] Asset<Sprite> ChestIcon() const;
    [[nodiscard]] Asset<Sprite> ChestBackground() const;
    [[nodiscard]] Asset<Sprite> ChestOverlayBackground() const;
    [[nodiscard]] Color OverlayColor() const;

    void HandleChestAdButtonPressed();
    void HandleChestPurchaseButtonPressed();
    void Dispose() override;

private:
    void UpdateInfoText();
    void UpdatePriceArea();
    void UpdateTimer();
    void ShowClaimWindow(ShopChestClaimType claimType);

    ShopChestsTier _tier;
    IModelsHolder& _models;
    ChestPurchasesManager& _chests;
    InventoryModel& _inventory;
    TimeModel& _time;
    const SettingsModel& _settings;
    // Members are initialised in the order of declaration: the content is read through _chests and
    // _tier, and _priceArea is built from the inventory, the settings and this content. Keep that
    // order when adding or moving fields.
    ShopChestContent _content;
    ShopChestPriceAreaExt _priceArea;
    ReactiveProperty<bool> _showKeysExclamation;
    ReactiveProperty<bool> _toggleWatchAd;
    ReactiveProperty<std::string> _remainingTimeForNextWatchAd;
    ReactiveProperty<std::string> _infoText;
    ReactiveProperty<std::string> _priceText;
    ReactiveProperty<Asset<Sprite>> _priceIcon;
};

}
