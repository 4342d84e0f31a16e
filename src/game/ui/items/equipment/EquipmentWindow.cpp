/*
 * Shows the card of one piece and passes its clicks to the view model, which decides what they do.
 * ShowEquipmentWindow opens the window and gives it a new view model through Init. Init stores
 * that view model first, then binds the parts that change with level and purse, fills in the fixed
 * parts once and lists the perks. When an upgrade is refused, the view model raises a missing
 * flag, and the price concerned pulses.
 */
#include "game/ui/items/equipment/EquipmentWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/ButtonLook.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach::UI {

namespace {

constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 0.2f;

}

void ShowEquipmentWindow(const PieceContext& context, CardAppearance appearance)
{
    UIModel& ui = context.ui;
    // The lambda holds its own copy of the context, so it doesn't depend on the caller's copy
    // still being there when the window runs it.
    const auto init = [context](EquipmentWindow& window) { window.Init(Make<EquipmentWindowViewModel>(context)); };
    if (appearance == CardAppearance::Animated) {
        ui.ShowWindow<EquipmentWindow>(&ui, ShowInHierarchyStrategy::OnTop, init);
    } else {
        ui.ShowWindowWithCustomAppearance<EquipmentWindow, UITransitionNone>(&ui, ShowInHierarchyStrategy::OnTop, init);
    }
}

// The strings are separate from the member names, so renaming a member here doesn't change the
// name its field is listed under.
void EquipmentWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backgroundButton", _backgroundButton);
    fields.Add("closeButton", _closeButton);
    fields.Add("equipButton", _equipButton);
    fields.Add("upgradeButton", _upgradeButton);
    fields.Add("maxUpButton", _maxUpButton);
    fields.Add("scrapButton", _scrapButton);
    fields.Add("headerBackground", _headerBackground);
    fields.Add("statIcon", _statIcon);
    fields.Add("draftIcon", _draftIcon);
    fields.Add("levelProgress", _levelProgress);
    fields.Add("headerText", _headerText);
    fields.Add("itemName", _itemName);
    fields.Add("equipButtonText", _equipButtonText);
    fields.Add("levelText", _levelText);
    fields.Add("statName", _statName);
    fields.Add("statValue", _statValue);
    fields.Add("coinCost", _coinCost);
    fields.Add("draftCost", _draftCost);
    fields.Add("readyToUpgradeBadge", _readyToUpgradeBadge);
    fields.Add("maxLevelReached", _maxLevelReached);
    fields.Add("cost", _cost);
    fields.Add("coinPrice", _coinPrice);
    fields.Add("draftPrice", _draftPrice);
    fields.Add("perksContainer", _perksContainer);
    fields.Add("itemView", _itemView);
    fields.Add("perkPrototype", _perkPrototype);
}

// The handlers look up _viewModel at the click, not at subscription, so they can be set up before
// Init and always reach the view model of the latest Init. Subscribing in Init instead would add
// another set of handlers each time the window is used again.
void EquipmentWindow::OnCreate()
{
    UIEntity::OnCreate();
    _backgroundButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _equipButton->OnClick.Subscribe(this, [this] { _viewModel->HandleEquipButtonClick(); });
    _upgradeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleUpgradeButtonClick(); });
    _maxUpButton->OnClick.Subscribe(this, [this] { _viewModel->HandleMaxUpButtonClick(); });
    _scrapButton->OnClick.Subscribe(this, [this] { _viewModel->HandleScrapButtonClick(); });
}

void EquipmentWindow::Init(Ref<EquipmentWindowViewModel> viewModel)
{
    // Has to come first: it fills _viewModel, which everything below reads.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The card never offers max-up, whatever the view model says.
    _maxUpButton->Host().SetActive(false);
    BindLevel();
    ShowPiece();
    // Each row registers its view model and bindings with this window, as the rows are not
    // observers themselves.
    _perkRows.Show(_viewModel->Perks(), *_perkPrototype, *_perksContainer,
        [this](PerkView& row, const Ref<PerkViewModel>& perk) { row.Init(perk, *this); });
}

void EquipmentWindow::BindLevel()
{
    const PartBinder bind(*this, *this);
    bind.Label(_viewModel->Level(), *_levelText);
    bind.Label(_viewModel->StatGainValue(), *_statValue);
    bind.Label(_viewModel->CoinCost(), *_coinCost);
    bind.Label(_viewModel->DraftCost(), *_draftCost);
    // CanUpgrade is false only for a maxed piece. A piece that merely can't be paid for keeps its
    // button on the card, and CanPay below changes just the look.
    bind.Active(_viewModel->CanUpgrade(), _upgradeButton->Host());
    Subscribe(_viewModel->CanPay(), this,
        [this](bool canPay) { _upgradeButton->Host().Get<UICore::ButtonLook>().SetAvailable(canPay); });
    // The label and the costs share one condition, so exactly one of them is active. This also
    // hides the cost texts, which the view model leaves as they were once the piece is maxed.
    Subscribe(_viewModel->IsMaxed(), this, [this](bool isMaxed) {
        _maxLevelReached->SetActive(isMaxed);
        _cost->SetActive(!isMaxed);
    });
    bind.Fill(_viewModel->LevelFill(), *_levelProgress);
    bind.Active(_viewModel->ShowUpgradeNotification(), *_readyToUpgradeBadge);

    // The last use may have ended in the middle of a pulse.
    _coinPrice->SetLocalScale(Vec3(1.0f));
    _draftPrice->SetLocalScale(Vec3(1.0f));
    // Only true starts a pulse. The view model sets the flag to false before every attempt, and
    // that reset must not move the price.
    Subscribe(_viewModel->CoinsMissing(), this, [this](bool isMissing) {
        if (isMissing) {
            Pulse(*_coinPrice);
        }
    });
    Subscribe(_viewModel->DraftsMissing(), this, [this](bool isMissing) {
        if (isMissing) {
            Pulse(*_draftPrice);
        }
    });
}

// Set once per Init, because none of this changes with the level. The equip button's text needn't
// follow the piece either, since equipping and unequipping both close the card.
void EquipmentWindow::ShowPiece()
{
    _itemView->Init(_viewModel->ItemViewModel(), *this, false);
    _itemName->SetText(_viewModel->ItemName());
    _headerText->SetText(_viewModel->HeaderText());
    _equipButtonText->SetText(_viewModel->EquipButtonText());
    _headerBackground->SetSprite(_viewModel->HeaderBg());
    _statIcon->SetSprite(_viewModel->StatIcon());
    _draftIcon->SetSprite(_viewModel->DraftIcon());
    _statName->SetText(_viewModel->StatName());
}

void EquipmentWindow::Pulse(SceneObject& price)
{
    // A second refusal may come while the price is still moving. Ending the old tween keeps two
    // from scaling the same object.
    Tweens::Kill(price);
    // Two yoyo loops of 0.2 seconds take the price from 1 to 1.25 and back, so it ends at its
    // normal size after 0.4 seconds.
    Tweens::Scale(this, price, PulseScale, PulseSeconds).From(1.0f).Loops(2, LoopKind::Yoyo);
}

}
