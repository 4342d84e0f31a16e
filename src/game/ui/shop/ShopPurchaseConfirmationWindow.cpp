/*
 * Asks the player to confirm a purchase and runs a stored action if they do. The base view model
 * keeps the action and closes the window, while the two derived constructors supply the action and
 * fill in the texts and pictures, for a coin tier or for a daily deal. The window forwards its
 * buttons to the view model and follows its properties from OnBound on. ShowArea then decides
 * whether the reward appears as a plain icon or as an item cell.
 */
#include "game/ui/shop/ShopPurchaseConfirmationWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/deals/DailyDealsPurchasesManager.h"
#include "game/shop/soft/CoinsPurchasesManager.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/shop/ShopUIBackgroundSettings.h"

namespace Dustreach::UI {

namespace {

// Only the number is coloured. A count of 500 with the noun "Coins" reads as GET 500 Coins.
std::string RewardLine(int count, std::string_view noun)
{
    return fmt::format("GET <color=#FFC117>{}</color> {}", count, noun);
}

std::string DealNoun(const DailyDeal& deal)
{
    // Counts of 0 and 1 both take the singular: 1 gives "Draft" and 3 gives "Drafts". The default
    // noun ignores the count.
    const bool isOne = deal.Config().RewardCount() < 2;
    switch (deal.Config().ItemType()) {
    case DailyDealItemType::EquipmentItem: return isOne ? "Equipment" : "Equipments";
    case DailyDealItemType::DraftItem: return isOne ? "Draft" : "Drafts";
    default: return "Deal";
    }
}

}

ShopPurchaseConfirmationWindowViewModel::ShopPurchaseConfirmationWindowViewModel(
    UIModel& ui, Asset<Sprite> costIcon, std::function<void()> confirm)
    : _ui(ui)
    , _costIcon(std::move(costIcon))
    , _confirm(std::move(confirm))
{
}

void ShopPurchaseConfirmationWindowViewModel::HandleConfirmAnyPurchase()
{
    _ui.HideWindow<ShopPurchaseConfirmationWindow>();
    // The action is taken out of the member before it is called, so a second tap, even one during
    // the call, finds nothing to run. The local copy also keeps the callable alive until it
    // returns. An empty action just closes the window.
    if (const auto confirm = std::exchange(_confirm, nullptr)) {
        confirm();
    }
}

void ShopPurchaseConfirmationWindowViewModel::HandleCloseButton()
{
    // The action is left uncalled, so nothing is spent.
    _ui.HideWindow<ShopPurchaseConfirmationWindow>();
}

// The action holds the manager by reference and the tier by value, so the manager must outlive
// this view model.
ShopCoinPurchaseConfirmationWindowViewModel::ShopCoinPurchaseConfirmationWindowViewModel(CoinsPurchasesManager& coins,
    const SettingsModel& settings, UIModel& ui, ShopCoinsTier tier, Asset<Sprite> costIcon)
    : ShopPurchaseConfirmationWindowViewModel(
        ui, std::move(costIcon), [&coins, tier] { coins.TryConsumeGemsForCoinsTier(tier); })
{
    // Serves both as the window's title and as the noun of the reward line.
    constexpr std::string_view header = "Coins";
    _header.SetValue(std::string(header));
    _price.SetValue(std::to_string(coins.GetCoinPriceByTier(tier)));
    _rewardInformation.SetValue(RewardLine(coins.GetCoinRewardByTier(tier), header));
    // A tier that has no entry in the settings gives an empty icon here.
    _rewardIcon.SetValue(settings.Local().ShopUIBackground().GetCoinTierRewardIcon(tier));
}

// The action keeps its own Ref to the deal, so the deal stays alive even if the shop replaces its
// list meanwhile. The deal must not be null, as its price and count are read here, once, and the
// texts do not follow later changes.
ShopDailyDealPurchaseConfirmationWindowViewModel::ShopDailyDealPurchaseConfirmationWindowViewModel(
    DailyDealsPurchasesManager& deals, const SettingsModel& settings, UIModel& ui, ShopItemRewardAreaType area,
    Asset<Sprite> costIcon, const Ref<DailyDeal>& deal, Ref<IInventoryItemViewModel> preview)
    : ShopPurchaseConfirmationWindowViewModel(ui, std::move(costIcon), [&deals, deal] { deals.TryBuyDeal(*deal); })
{
    _showRewardArea.SetValue(area);
    // The icon area shows the Gem1 picture whatever the deal is and ignores the preview. The other
    // areas take the preview and leave the icon empty.
    if (area == ShopItemRewardAreaType::ItemIcon) {
        _rewardIcon.SetValue(settings.Local().ShopUIBackground().GetGemProductRewardIcon(StoreProductName::Gem1));
    } else {
        _rewardCell = std::move(preview);
    }
    _header.SetValue("Deal");
    _price.SetValue(std::to_string(deal->DiscountedPrice()));
    _rewardInformation.SetValue(RewardLine(deal->Config().RewardCount(), DealNoun(*deal)));
}

void ShopPurchaseConfirmationWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backButton", _backButton);
    fields.Add("xButton", _xButton);
    fields.Add("claimButton", _claimButton);
    fields.Add("headerText", _headerText);
    fields.Add("informationText", _informationText);
    fields.Add("priceText", _priceText);
    fields.Add("rewardLogo", _rewardLogo);
    fields.Add("costIconImage", _costIconImage);
    fields.Add("simpleItemRect", _simpleItemRect);
    fields.Add("inventoryItemView", _inventoryItemView);
    fields.Add("equipmentItemView", _equipmentItemView);
}

void ShopPurchaseConfirmationWindow::OnCreate()
{
    UIEntity::OnCreate();
    Forward(_backButton, &ShopPurchaseConfirmationWindowViewModel::HandleCloseButton);
    Forward(_xButton, &ShopPurchaseConfirmationWindowViewModel::HandleCloseButton);
    Forward(_claimButton, &ShopPurchaseConfirmationWindowViewModel::HandleConfirmAnyPurchase);
}

void ShopPurchaseConfirmationWindow::OnBound()
{
    Subscribe(_viewModel->Header(), this, [this](const std::string& text) { _headerText->SetText(text); });
    Subscribe(_viewModel->Price(), this, [this](const std::string& text) { _priceText->SetText(text); });
    Subscribe(
        _viewModel->RewardInformation(), this, [this](const std::string& text) { _informationText->SetText(text); });
    Subscribe(_viewModel->RewardIcon(), this, [this](const Asset<Sprite>& icon) { _rewardLogo->SetSprite(icon); });
    // RewardCell sends no notice of its own, so it is filled in when the area arrives. A view
    // model that changes the area later must set the cell first.
    Subscribe(_viewModel->ShowRewardArea(), this, &ShopPurchaseConfirmationWindow::ShowArea);
    _costIconImage->SetSprite(_viewModel->CostIcon());
}

void ShopPurchaseConfirmationWindow::ShowArea(ShopItemRewardAreaType area)
{
    // All three are set on each call, so switching areas also hides the one shown before.
    _simpleItemRect->SetActive(area == ShopItemRewardAreaType::ItemIcon);
    _inventoryItemView->Host().SetActive(area == ShopItemRewardAreaType::InventoryItem);
    _equipmentItemView->Host().SetActive(area == ShopItemRewardAreaType::EquipmentItem);
    if (area == ShopItemRewardAreaType::ItemIcon) {
        return;
    }
    // A missing cell is logged and the chosen area stays active, but its view is not initialised.
    if (!_viewModel->RewardCell()) {
        OrvoLogger::LogError("{} of ShopPurchaseConfirmationView is null.",
            area == ShopItemRewardAreaType::EquipmentItem ? "EquipmentItemView" : "InventoryItemView");
        return;
    }
    // The cast gives both branches the shared base type, so that one Init call serves either view.
    // The window passes itself as the observer.
    InventoryItemViewComponent& cell = area == ShopItemRewardAreaType::EquipmentItem
        ? static_cast<InventoryItemViewComponent&>(*_equipmentItemView)
        : *_inventoryItemView;
    cell.Init(_viewModel->RewardCell(), *this, false);
}

}
