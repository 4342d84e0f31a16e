/*
 * Builds a card from one daily deal and keeps it in step with the purchases manager. The deal's
 * item type decides nearly everything: gem deals are claimed directly and move through free, video
 * and used-up tiers, while drafts and equipment get a preview cell and go through a confirmation
 * window. The manager's events are matched to the card by slot and type, then update the reactive
 * values that the view listens to. Dispose ends both subscriptions and any running flight.
 */
#include "game/ui/shop/cards/ShopDailyDealItemViewModel.h"

#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/deals/DailyDealsPurchasesManager.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/shop/ShopPurchaseConfirmationWindow.h"
#include "game/ui/shop/ShopUIBackgroundSettings.h"

namespace Dustreach::UI {

namespace {

constexpr float Percent = 100.0f;
constexpr int MostIconsToBackpack = 20;

}

// The free flag is true for gem deals whatever their configured price. IsGems reads _deal, which
// is declared first and so is already set at that point.
ShopDailyDealItemViewModel::ShopDailyDealItemViewModel(Ref<DailyDeal> deal, const SettingsModel& settings,
    DailyDealsPurchasesManager& deals, FlyingResourcesFacadeModel& flyingResources, UIModel& ui)
    : _deal(std::move(deal))
    , _settings(settings)
    , _deals(deals)
    , _flyingResources(flyingResources)
    , _ui(ui)
    , _isFreeDealProduct(_deal->Config().Price() <= 0 || IsGems())
{
    const ShopUIBackgroundSettings& looks = settings.Local().ShopUIBackground();
    // Gem deals show no discount badge, even though the text below is filled in for them as well.
    _hasDiscountApplied.SetValue(_deal->Discount() > 0.0f && !IsGems());
    // Seven digits, so a discount of 0.099999994 reads -9.999999%.
    _discountPercentageText.SetValue(fmt::format("-{:.7g}%", _deal->Discount() * Percent));
    _isClaimed.SetValue(_deal->IsClaimed());
    switch (_deal->Config().ItemType()) {
    case DailyDealItemType::EquipmentItem: _showRewardArea.SetValue(ShopItemRewardAreaType::EquipmentItem); break;
    case DailyDealItemType::DraftItem: _showRewardArea.SetValue(ShopItemRewardAreaType::InventoryItem); break;
    default: _showRewardArea.SetValue(ShopItemRewardAreaType::ItemIcon);
    }
    // Null for gem deals. They use the ItemIcon area, for which the view asks for no cell.
    _rewardCell = MakePreview();
    _rewardIcon = looks.GetGemProductRewardIcon(StoreProductName::Gem1);
    if (IsGems()) {
        _look = looks.GetGemUIElements();
        UpdateGemValueBackground();
    } else {
        _look = looks.GetGemUIElements();
        // _look is a copy, so clearing the gradient and replacing the background leaves the shared
        // settings as they were.
        _look.gradient = {};
        // The look stores lazy assets, so the chest sprite is wrapped again by its name. Without a
        // chest sprite the gem background stays.
        if (const Asset<Sprite> chest = looks.GetChestBackground(ShopChestsTier::Tier1)) {
            _look.background = LazyAsset<Sprite>(std::string(chest.Name()));
        }
        _look.overlayColor = looks.GetChestOverlayColor(ShopChestsTier::Tier1);
        _costIcon = settings.Local().Items().IconOf(_deal->Config().PriceType());
        _valueBackground = looks.GetGemUIElements().defaultValueBackground.Get();
    }
    _deals.DealPurchased.Subscribe(this, [this](const DailyDeal& bought) {
        if (Matches(bought)) {
            // The pulse goes out before the tier moves on, so a listener that reacts at once still
            // plays the sound of the state that was bought.
            PulsePurchaseCompleted();
            if (IsGems()) {
                UpdateGemValueBackground();
            }
        }
    });
    _deals.DealClaimed.Subscribe(this, [this](const DailyDeal& claimed) {
        if (Matches(claimed)) {
            _isClaimed.SetValue(true);
        }
    });
}

// Compares slot and type, not object identity, so another deal object counts as this card's when
// both agree.
bool ShopDailyDealItemViewModel::Matches(const DailyDeal& deal) const
{
    return deal.Slot() == _deal->Slot() && deal.Config().ItemType() == _deal->Config().ItemType();
}

Ref<IInventoryItemViewModel> ShopDailyDealItemViewModel::MakePreview() const
{
    switch (_deal->Config().ItemType()) {
    case DailyDealItemType::EquipmentItem: {
        // The cast is unchecked and relies on each deal of the EquipmentItem type being a
        // DailyDealRandomEquipment.
        const auto& equipment = static_cast<const DailyDealRandomEquipment&>(*_deal);
        return Make<ItemPreviewViewModel>(
            _deal->GetItemId(), RarityGrade{equipment.GetRarity().rarity, Grade::GradeI}, _settings, false);
    }
    case DailyDealItemType::DraftItem:
        return Make<ItemPreviewViewModel>(_deal->GetItemId(), _deal->Config().RewardCount(), _settings);
    default: return nullptr;
    }
}

void ShopDailyDealItemViewModel::UpdateGemValueBackground()
{
    const auto gems = _deal.As<DailyDealGems>();
    // On a failed cast both the old background and the old tier stay in place.
    if (!gems) {
        OrvoLogger::LogError("Invalid cast of the daily deal {}. Config id is {}", _deal->Slot(), _deal->Config().Id());
        return;
    }
    const ShopItemUI& coins = _settings.Local().ShopUIBackground().GetShopCoinUIElements();
    switch (gems->TierType()) {
    case DailyDealGemTier::Free: _valueBackground = coins.defaultValueBackground.Get(); break;
    case DailyDealGemTier::AdOne:
    case DailyDealGemTier::AdTwo: _valueBackground = coins.adValueBackground.Get(); break;
    default: _valueBackground = coins.timerValueBackground.Get();
    }
    // Set last, because the view reads ValueBackground while handling this change and would
    // otherwise draw the sprite of the former tier.
    _claimedDailyDealGemType.SetValue(gems->TierType());
}

std::optional<ShopItemRectParameters> ShopDailyDealItemViewModel::GetRewardValueRectParameters() const
{
    // Priced deals keep the normal row of icon and text. Free ones get the video placement in the
    // two ad tiers and the plain one otherwise.
    if (!_isFreeDealProduct) {
        return std::nullopt;
    }
    const DailyDealGemTier tier = _claimedDailyDealGemType.Value();
    const bool isForVideo = tier == DailyDealGemTier::AdOne || tier == DailyDealGemTier::AdTwo;
    return isForVideo ? _advertisementStateRectParameters : _freeStateRectParameters;
}

std::string ShopDailyDealItemViewModel::GetPriceValueText() const
{
    // Looks at the price before discount, so a priced deal shows its discounted price as a number,
    // even if that comes to 0.
    return _deal->Config().Price() <= 0 ? "FREE" : std::to_string(_deal->DiscountedPrice());
}

void ShopDailyDealItemViewModel::HandleBuyProduct()
{
    // Gem deals skip the claimed check and the window; the manager handles the tap in every tier.
    if (IsGems()) {
        _deals.TryBuyDeal(*_deal);
        return;
    }
    // A claimed draft or equipment deal answers with a message and opens no window.
    if (_isClaimed.Value()) {
        _deals.ShowFloatingText("Not available yet");
        return;
    }
    const ShopItemRewardAreaType area = _showRewardArea.Value();
    _ui.ShowWindow<ShopPurchaseConfirmationWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this, area](ShopPurchaseConfirmationWindow& window) {
            // The window gets a preview cell of its own, so it does not share the card's.
            window.Init(Make<ShopDailyDealPurchaseConfirmationWindowViewModel>(
                _deals, _settings, _ui, area, _costIcon, _deal, MakePreview()));
        });
}

void ShopDailyDealItemViewModel::FlyItem(Vec3 origin, RectTransform* holder, IResourcesFlightDestination& destination,
    IDynamicResourcesFlightDestination& slidingDestination)
{
    const int count = _deal->Config().RewardCount();
    // Gems fly to the fixed destination passed in, other rewards to the sliding backpack, with the
    // full count and the icon limit passed separately.
    if (IsGems()) {
        _flyingResources.StartFlightToCustomDestination(_deal->GetItemId(), count, origin, destination, holder);
    } else {
        _flyingResources.StartFlightToDynamicInventory(
            _deal->GetItemId(), count, origin, slidingDestination, nullptr, false, MostIconsToBackpack);
    }
}

void ShopDailyDealItemViewModel::Dispose()
{
    ShopItemViewModel::Dispose();
    _deals.DealPurchased.Unsubscribe(this);
    _deals.DealClaimed.Unsubscribe(this);
    _flyingResources.ForceFinishFlight();
}

}
