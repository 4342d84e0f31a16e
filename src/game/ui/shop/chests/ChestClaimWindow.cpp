/*
 * Runs the opening of a paid chest: the view-model's constructor rolls and creates the piece, then
 * binding fills the window's widgets and starts the reveal, after which the two buttons appear.
 * Continue closes the window, while opening again goes through the purchases manager, closes this
 * window and shows another with a new view-model. The UI camera is shared state: the constructor
 * notes whether it was on before switching to it, and both ways out leave camera mode only if it
 * was not. The price follows the key counts through an inventory subscription that lasts until
 * Dispose.
 */
#include "game/ui/shop/chests/ChestClaimWindow.h"

#include "audio/Sounds.h"
#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/items/CameraMode.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float PopSeconds = 0.3f;
constexpr float PopDelay = 0.325f;
constexpr float PopOverlap = 0.15f;
constexpr float FlarePulseSeconds = 2.0f;
constexpr float FlareDimmest = 0.45f;
constexpr float FlareSmallest = 0.85f;
constexpr float GlowPulseSeconds = 1.0f;
constexpr float GlowDimmest = 0.55f;
constexpr float FlareTurnSeconds = 50.0f;
constexpr float ButtonsDelay = 0.5f;

}

void ChestClaimAnimationView::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields.Add("tierOneChest", _tierOneChest);
    fields.Add("tierTwoChest", _tierTwoChest);
}

// The two chests exclude each other; for a tier other than these two, both are hidden.
void ChestClaimAnimationView::Init(ShopChestsTier tier)
{
    _tierOneChest->SetActive(tier == ShopChestsTier::Tier1);
    _tierTwoChest->SetActive(tier == ShopChestsTier::Tier2);
}

// The piece is created here, so build this once per paid opening. The initialisers run in the
// order the members are declared: _priceArea needs _chests and _inventory set before it, and
// _wasInCameraMode has to be read before the body switches to camera mode, or it would record this
// window's own camera.
ChestClaimWindowViewModel::ChestClaimWindowViewModel(
    IModelsHolder& models, ShopChestsTier tier, ShopChestClaimType claimType)
    : _models(models)
    , _chests(models.Get<StoreModel>().SoftPurchases().Chests())
    , _inventory(models.Get<InventoryModel>())
    , _tier(tier)
    , _priceArea(_inventory, models.Get<SettingsModel>(), _chests.GetChestContent(tier))
    , _wasInCameraMode(models.Get<UIModel>().UICamera() != nullptr)
{
    const SettingsModel& settings = models.Get<SettingsModel>();
    const ItemId item = _chests.GetRandomEquipmentItemId();
    const Rarity rarity = _chests.GetRandomEquipmentRarity(tier);
    const Ref<IEquipment> piece = _inventory.GetEquipmentManager().CreateNewEquipment(
        ChestPurchasesManager::GetShopChestMovementSource(tier, claimType), item, rarity, Grade::GradeI, true);
    _piece = Make<EquipmentItemViewModel>(piece, _inventory, settings, false, nullptr, false);
    models.Get<UIModel>().SwitchToCameraMode();
    FillPrice();

    const auto& rarities = settings.Local().ItemBackground().RarityInfoDict();
    const auto found = rarities.find(rarity);
    // A rarity missing from the table gives white, the same fallback that ColoredRarityName uses
    // for the subheader.
    _rarityColor = found == rarities.end() ? Color::White() : found->second.color;
    _itemRaritySubHeader = ColoredRarityName(settings, rarity);
    const ItemSettings* itemSettings = settings.Local().Items().Find(item);
    // An item without settings gets an empty name.
    _itemNameHeader = itemSettings ? itemSettings->nameSingular : std::string();
    // Only the keys can change the price shown: the gem price is fixed in the chest's content,
    // while the key text carries the amount held. When the keys stop being enough, both the text
    // and the icon go over to gems.
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        if (id == ItemId::KeySilver || id == ItemId::KeyGold) {
            FillPrice();
        }
    });
}

void ChestClaimWindowViewModel::Dispose()
{
    // The handler captures this and the inventory is not owned here, so the subscription has to be
    // removed before the view-model goes away.
    ViewModel::Dispose();
    _inventory.ItemChanged.Unsubscribe(this);
}

void ChestClaimWindowViewModel::FillPrice()
{
    // GetPriceIcon reports through this flag whether it chose the key; only the icon is needed
    // here.
    bool isKeyIcon = false;
    _shopChestPriceText.SetValue(_priceArea.GetPriceText());
    _priceIcon.SetValue(_priceArea.GetPriceIcon(isKeyIcon));
}

void ChestClaimWindowViewModel::LeaveCameraMode()
{
    // The inventory, merge and another claim window draw in camera mode themselves.
    if (!_wasInCameraMode) {
        UI::LeaveCameraMode(_models);
    }
}

void ChestClaimWindowViewModel::HandleContinueButtonPressed()
{
    LeaveCameraMode();
    _models.Get<UIModel>().HideWindow<ChestClaimWindow>();
}

void ChestClaimWindowViewModel::HandleOpenChestAgainPressed()
{
    // Passed by reference for TryOpenAgainChestClaim to fill, then handed to the next window,
    // where it helps to choose the movement source of the new piece.
    ShopChestClaimType claimType = ShopChestClaimType::None;
    if (!_chests.TryOpenAgainChestClaim(_tier, claimType)) {
        // A chest that cannot be opened at all has said so already.
        if (_chests.CanBeOpened(_tier)) {
            ShowFloatingText(_models.Get<UIModel>(), "Not Enough gems");
        }
        return;
    }
    // Camera mode is left before the next window is built. Its view-model checks whether a UI
    // camera is present, and would otherwise take this window's camera for one belonging to a
    // window below and not leave camera mode at the end.
    LeaveCameraMode();
    _models.Get<UIModel>().HideWindow<ChestClaimWindow>(HideInHierarchyStrategy::Default);
    ShowChestClaimWindow(_models, _tier, claimType);
}

void ShowChestClaimWindow(IModelsHolder& models, ShopChestsTier tier, ShopChestClaimType claimType)
{
    auto& ui = models.Get<UIModel>();
    ui.ShowWindow<ChestClaimWindow>(
        &ui, ShowInHierarchyStrategy::OnTop, [&models, tier, claimType](ChestClaimWindow& window) {
            window.Init(Make<ChestClaimWindowViewModel>(models, tier, claimType));
        });
}

void ChestClaimWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("chestClaimAnimationView", _chestClaimAnimationView);
    fields.Add("continueButton", _continueButton);
    fields.Add("openChestAgainButton", _openChestAgainButton);
    fields.Add("chestRewardItemNameText", _chestRewardItemNameText);
    fields.Add("chestRewardItemRarityText", _chestRewardItemRarityText);
    fields.Add("chestPriceText", _chestPriceText);
    fields.Add("equipmentItemView", _equipmentItemView);
    fields.Add("flareImage", _flareImage);
    fields.Add("glowImage", _glowImage);
    fields.Add("priceIcon", _priceIcon);
    fields.Optional("equipmentItemInitScale", _equipmentItemInitScale);
    fields.Optional("flareScale", _flareScale);
    fields.Optional("defaultGlowAlpha", _defaultGlowAlpha);
    fields.Optional("defaultFlareAlpha", _defaultFlareAlpha);
}

void ChestClaimWindow::OnCreate()
{
    UIEntity::OnCreate();
    Forward(_continueButton, &ChestClaimWindowViewModel::HandleContinueButtonPressed);
    Forward(_openChestAgainButton, &ChestClaimWindowViewModel::HandleOpenChestAgainPressed);
}

void ChestClaimWindow::OnBound()
{
    Subscribe(
        _viewModel->ShopChestPriceText(), this, [this](const std::string& text) { _chestPriceText->SetText(text); });
    Subscribe(_viewModel->PriceIcon(), this, [this](const Asset<Sprite>& icon) { _priceIcon->SetSprite(icon); });
    _equipmentItemView->Init(_viewModel->InventoryItemViewModel(), *this, false);
    _chestClaimAnimationView->Init(_viewModel->ChestTier());
    _chestRewardItemNameText->SetText(_viewModel->ItemNameHeader());
    _chestRewardItemRarityText->SetText(_viewModel->ItemRaritySubHeader());
    // The colour is set before StartAnimations, which then gives the flare its starting alpha; in
    // the other order the rarity colour could replace that alpha.
    _flareImage->SetColor(_viewModel->RarityColor());
    StartAnimations();
}

void ChestClaimWindow::StartAnimations()
{
    _flareImage->SetAlpha(_defaultFlareAlpha);
    _glowImage->SetAlpha(_defaultGlowAlpha);
    // Each part grows from nothing. The reveal sequence brings back all but the two buttons, which
    // stay at zero until StartLoops scales them up.
    for (SceneObject* part : {&_continueButton->Host(), &_openChestAgainButton->Host(),
             &_chestRewardItemRarityText->Host(), &_chestRewardItemNameText->Host(), &_equipmentItemView->Host(),
             &_flareImage->Host(), &_glowImage->Host()}) {
        part->SetLocalScale(Vec3(0.0f));
    }
    Sounds::Play(&Sounds::shopChestOpen);
    const auto pop = [this](SceneObject& part, Vec3 scale) {
        return Tweens::Scale(this, part, scale, PopSeconds).Eased(Ease::OutBack);
    };
    // Stops a reveal that is still running if the window is bound again, so that two sequences do
    // not scale the same parts.
    _itemSequence.Kill();
    // With the constants above, the glow pops from 0.325 s to 0.625 s and the piece from 0.95 s to
    // 1.25 s. The negative interval pulls the next step back by 0.15 s, so the flare and both
    // texts pop together from 1.1 s to 1.4 s, and then the loops start.
    _itemSequence = Tweens::Sequence(this)
                        .AppendInterval(PopDelay)
                        .Append(pop(_glowImage->Host(), Vec3(1.0f)))
                        .AppendInterval(PopDelay)
                        .Append(pop(_equipmentItemView->Host(), _equipmentItemInitScale))
                        .AppendInterval(-PopOverlap)
                        .Append(pop(_flareImage->Host(), _flareScale))
                        .Join(pop(_chestRewardItemNameText->Host(), Vec3(1.0f)))
                        .Join(pop(_chestRewardItemRarityText->Host(), Vec3(1.0f)))
                        .OnComplete([this] { StartLoops(); });
}

void ChestClaimWindow::StartLoops()
{
    // Starts from where the reveal left the flare: with the default fields, alpha swings between
    // 0.9 and 0.45 and scale between 1.2 and 1.02. Each way takes 2 s, so a full pulse lasts 4 s.
    _loopSequence = Tweens::Sequence(this)
                        .Append(Tweens::Fade(this, _flareImage, FlareDimmest, FlarePulseSeconds))
                        .Join(Tweens::Scale(this, _flareImage->Host(), _flareScale * FlareSmallest, FlarePulseSeconds))
                        .Eased(Ease::InOutSine)
                        .Loops(Tween::Forever, LoopKind::Yoyo);
    _glowRadiantTween = Tweens::Fade(this, _glowImage, GlowDimmest, GlowPulseSeconds)
                            .Eased(Ease::InOutSine)
                            .Loops(Tween::Forever, LoopKind::Yoyo);
    _flareRotateTween =
        Tweens::RotateBy(this, _flareImage->Host(), Vec3(0.0f, 0.0f, -360.0f), FlareTurnSeconds).Loops(Tween::Forever);
    // Runs once, unlike the tweens above. The buttons begin to grow 0.5 s after the reveal ends,
    // about 1.9 s after it began.
    _buttonsSequence =
        Tweens::Sequence(this)
            .AppendInterval(ButtonsDelay)
            .Append(Tweens::Scale(this, _continueButton->Host(), 1.0f, PopSeconds).Eased(Ease::OutBack))
            .Join(Tweens::Scale(this, _openChestAgainButton->Host(), 1.0f, PopSeconds).Eased(Ease::OutBack));
}

void ChestClaimWindow::OnDisable()
{
    UIEntity::OnDisable();
    Tweens::Kill(_openChestAgainButton->Host());
    // The looping tweens have no end of their own, so hiding the window has to stop them.
    for (Tween* tween : {&_flareRotateTween, &_loopSequence, &_buttonsSequence, &_itemSequence, &_glowRadiantTween}) {
        tween->CompleteAndKill();
    }
}

}
