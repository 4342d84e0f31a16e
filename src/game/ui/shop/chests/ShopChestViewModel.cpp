/*
 * Turns the state of one chest tier into reactive values for its card and passes the card's button
 * presses to the purchases manager. The constructor fills the values once, then subscribes to
 * purchases, inventory and clock so that each event refreshes just the part it affects. A press
 * returns no result here: the outcome comes back as an event, which opens the claim window or
 * shows a message. The manager's events that carry a tier are filtered, because every chest's view
 * model hears them. Dispose has to undo the constructor's subscriptions.
 */
#include "game/ui/shop/chests/ShopChestViewModel.h"

#include "framework/TimeSpanExtensions.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/shop/ShopUIBackgroundSettings.h"
#include "game/ui/shop/chests/ChestClaimWindow.h"

namespace Dustreach::UI {

ShopChestViewModel::ShopChestViewModel(ShopChestsTier tier, IModelsHolder& models)
    : _tier(tier)
    , _models(models)
    , _chests(models.Get<StoreModel>().SoftPurchases().Chests())
    , _inventory(models.Get<InventoryModel>())
    , _time(models.Get<TimeModel>())
    , _settings(models.Get<SettingsModel>())
    , _content(_chests.GetChestContent(tier))
    , _priceArea(_inventory, _settings, _content)
{
    UpdateInfoText();
    // The manager reports whether the cooldown is over and the property means that it still runs,
    // hence the negation. It is set before the first UpdateTimer, which reads it.
    _toggleWatchAd.SetValue(!_chests.HasClaimedShopChestTierCooldownFinished(_tier));
    UpdatePriceArea();

    _chests.ShopChestAdvertisementWatched.Subscribe(this, [this](bool wasWatched, ShopChestsTier watched) {
        if (watched != _tier) {
            return;
        }
        // Refreshed whether or not the video was watched to its end; only the claim window depends
        // on wasWatched.
        _toggleWatchAd.SetValue(!_chests.HasClaimedShopChestTierCooldownFinished(_tier));
        if (wasWatched) {
            ShowClaimWindow(ShopChestClaimType::Ad);
        }
    });
    _chests.ShopChestBuyTried.Subscribe(this, [this](bool wasPaid, ShopChestsTier tried, ShopChestClaimType claim) {
        if (tried != _tier) {
            return;
        }
        if (wasPaid) {
            ShowClaimWindow(claim);
        } else {
            ShowFloatingText(_models.Get<UIModel>(), "Not Enough Gems");
        }
    });
    // The event carries availability, so it is inverted: isAvailable = true turns the waiting
    // state off.
    _chests.ShopChestWatchAdCooldownFinished.Subscribe(this, [this](bool isAvailable, ShopChestsTier tier) {
        if (tier == _tier) {
            _toggleWatchAd.SetValue(!isAvailable);
        }
    });
    // The event names no tier, so the handler checks its own. _content is a copy taken from the
    // manager and has to be fetched again before the text is rebuilt from it.
    _chests.ChestTierTwoSecuredRewardCountChanged.Subscribe(this, [this] {
        if (_tier == ShopChestsTier::Tier2) {
            _content = _chests.GetChestContent(_tier);
            UpdateInfoText();
        }
    });
    // Only the two keys affect the price area here; changes to other items are ignored.
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        if (id == ItemId::KeySilver || id == ItemId::KeyGold) {
            UpdatePriceArea();
        }
    });
    _time.SecondsTick.Subscribe(this, &ShopChestViewModel::UpdateTimer);
    // Fills the countdown at once instead of leaving it until the first tick.
    UpdateTimer();
}

// The handlers capture a bare this, so a subscription added to the constructor needs its
// counterpart here, or its event could call into a destroyed object.
void ShopChestViewModel::Dispose()
{
    ViewModel::Dispose();
    _chests.ShopChestAdvertisementWatched.Unsubscribe(this);
    _chests.ShopChestBuyTried.Unsubscribe(this);
    _chests.ShopChestWatchAdCooldownFinished.Unsubscribe(this);
    _chests.ChestTierTwoSecuredRewardCountChanged.Unsubscribe(this);
    _inventory.ItemChanged.Unsubscribe(this);
    _time.SecondsTick.Unsubscribe(this);
}

// Names the rarities in the order of the content's entries, joined by commas, without merging
// repeats. Tier 2 adds a second line with the secured rarity and the number of chests left until
// it.
void ShopChestViewModel::UpdateInfoText()
{
    std::vector<std::string> rarities;
    for (const ShopChestRarityWeightPairInfo& pair : _content.contentRewardWeightPairs) {
        rarities.push_back(ColoredRarityName(_settings, pair.contentRarity));
    }
    std::string text = fmt::format("{}", fmt::join(rarities, ", "));
    if (_tier == ShopChestsTier::Tier2) {
        const int remaining = _chests.GetRemainingChestTierTwoCountForSecuredReward();
        text += fmt::format("\n<size=80%>Get</size> {} <size=80%>in</size> {} <size=80%>opens</size>.",
            ColoredRarityName(_settings, _chests.ChestTierTwoSecuredRarity()),
            remaining > 0 ? remaining : _chests.MaxShopTierTwoSecuredRewardCount());
    }
    _infoText.SetValue(std::move(text));
}

void ShopChestViewModel::UpdatePriceArea()
{
    // GetPriceIcon also reports through this flag whether the icon is a key, so it has to run
    // before the exclamation mark is set from it.
    bool isKeyIcon = false;
    _priceIcon.SetValue(_priceArea.GetPriceIcon(isKeyIcon));
    _priceText.SetValue(_priceArea.GetPriceText());
    _showKeysExclamation.SetValue(isKeyIcon);
}

// Runs on each tick but writes only while the video waits. Afterwards the property keeps its last
// text, so ToggleWatchAd tells whether the countdown still applies.
void ShopChestViewModel::UpdateTimer()
{
    if (_toggleWatchAd.Value()) {
        _remainingTimeForNextWatchAd.SetValue("Resets in "
            + ToTimeStringShortened(_time.GetTimeUntilReset(_chests.GetRemainingDaysForChestAdResetTime(_tier))));
    }
}

void ShopChestViewModel::HandleChestAdButtonPressed()
{
    _chests.TryWatchAdForShopChest(_tier);
}

void ShopChestViewModel::HandleChestPurchaseButtonPressed()
{
    _chests.TryBuyShopChestTier(_tier);
}

void ShopChestViewModel::ShowClaimWindow(ShopChestClaimType claimType)
{
    ShowChestClaimWindow(_models, _tier, claimType);
}

Asset<Sprite> ShopChestViewModel::ChestIcon() const
{
    return _settings.Local().ShopUIBackground().GetChestRewardIcon(_tier);
}

Asset<Sprite> ShopChestViewModel::ChestBackground() const
{
    return _settings.Local().ShopUIBackground().GetChestBackground(_tier);
}

Asset<Sprite> ShopChestViewModel::ChestOverlayBackground() const
{
    return _settings.Local().ShopUIBackground().GetChestOverlayBackground(_tier);
}

Color ShopChestViewModel::OverlayColor() const
{
    return _settings.Local().ShopUIBackground().GetChestOverlayColor(_tier);
}

}
