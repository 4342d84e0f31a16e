/*
 * Sets the player's combat power beside the power a run asks for and lists ways to raise it. The
 * view model composes its texts in the constructor, so the window copies them once when bound and
 * subscribes to no changes. Clicks go the other way: the window forwards them to the view model,
 * which hides the window through the UI model or opens the shop through the facade. The window
 * works against the interface alone, so another stat needs another view model and no new window.
 */
#include "game/ui/expeditions/LowStatWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

// The required power loses its fraction, so 1250.8 is shown as 1250. The owned power is printed as
// the equipment manager returns it.
LowCombatPowerStatWindowViewModel::LowCombatPowerStatWindowViewModel(const InventoryModel& inventory,
    const SettingsModel& settings, UIModel& ui, UIFacadeModel& facade, float requiredCombatPower)
    : _ownedStatValue(fmt::to_string(inventory.GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower)))
    , _requiredStatValue(fmt::to_string(static_cast<int>(requiredCombatPower)))
    , _ui(ui)
    , _facade(facade)
{
    // The colour tags are part of the text, and the label has to render them as rich text.
    const std::string_view ways[] = {
        "<color=#39BAF7>Replay</color> expeditions to get better loot.",
        "<color=#0FEB7D>Upgrade</color> equipment with drafts and coins",
        "<color=#FFC117>Merge</color> equipment into higher rarity.",
    };
    std::vector<std::string> lines;
    for (const std::string_view way : ways) {
        lines.push_back(fmt::format("{} {}", Bullet, way));
    }
    // The join puts breaks between the lines only, so the text does not end in an empty line. The
    // size tag goes in once, ahead of the first bullet.
    _generalInfo = fmt::format("{}{}", GeneralInfoSize, fmt::join(lines, "\n"));
    // Without an entry for the stat the icon stays empty, and both boxes share that icon.
    if (const CombatStatSettings* look = settings.Local().CombatStats().GetCombatStat(CombatStat::CombatPower)) {
        _statIcon = look->icon.Get();
    }
}

void LowCombatPowerStatWindowViewModel::HandleBackButton()
{
    // The window is named by its type, as the view model keeps no pointer to it.
    _ui.HideWindow<LowStatWindow>();
}

void LowCombatPowerStatWindowViewModel::HandleSeeOffersButton()
{
    // Nothing is hidden here; what becomes of the open windows is left to the strategy passed
    // along.
    _facade.ShowShopWindow(ShowInHierarchyStrategy::ReleaseAllExceptRootCut, ShopCategory::CPBoosters);
}

void StatAreaComponent::Describe(Fields& fields)
{
    fields.Add("statHeader", _statHeader);
    fields.Add("valueText", _valueText);
    fields.Add("statNameText", _statNameText);
    fields.Add("statIcon", _statIcon);
}

void StatAreaComponent::Init(
    const Asset<Sprite>& icon, std::string_view header, std::string_view value, std::string_view statName)
{
    // Values are copied once, so a box shows a new value only after another Init.
    _statHeader->SetText(header);
    _valueText->SetText(value);
    _statNameText->SetText(statName);
    _statIcon->SetSprite(icon);
}

void LowStatWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("header", _header);
    fields.Add("subHeader", _subHeader);
    fields.Add("howtoInfo", _howtoInfo);
    fields.Add("generalInformationText", _generalInformationText);
    fields.Add("offerInformationText", _offerInformationText);
    fields.Add("offerButton", _offerButton);
    fields.Add("ownedStatComponent", _ownedStatComponent);
    fields.Add("requiredStatComponent", _requiredStatComponent);
    fields.Add("backButton", _backButton);
    fields.Add("backgroundBackButton", _backgroundBackButton);
}

void LowStatWindow::OnCreate()
{
    UIEntity::OnCreate();
    // Both buttons mean the same. The handler is a virtual method of the interface, so the click
    // reaches whichever view model is bound.
    for (const auto& button : {_backButton, _backgroundBackButton}) {
        Forward(button, &ILowStatWindowViewModel::HandleBackButton);
    }
    Forward(_offerButton, &ILowStatWindowViewModel::HandleSeeOffersButton);
}

void LowStatWindow::OnBound()
{
    _header->SetText(_viewModel->Header());
    _subHeader->SetText(_viewModel->SubHeader());
    _howtoInfo->SetText(_viewModel->HowtoInfo());
    _generalInformationText->SetText(_viewModel->GeneralInfo());
    _offerInformationText->SetText(_viewModel->OfferInfo());
    _ownedStatComponent->Init(_viewModel->OwnedStatIcon(), _viewModel->OwnedStatHeader(), _viewModel->OwnedStatValue(),
        _viewModel->OwnedStatName());
    _requiredStatComponent->Init(_viewModel->RequiredStatIcon(), _viewModel->RequiredStatHeader(),
        _viewModel->RequiredStatValue(), _viewModel->RequiredStatName());
}

}
