/*
 * Connects the inventory window's widgets to its view model. OnCreate hooks up the buttons, and
 * Init binds the visibility flags and hands the sub-views their own view models, mostly with this
 * window as the observer. The showing and hiding hooks are forwarded, so that camera mode is
 * entered and left with the window.
 */
#include "game/ui/items/inventory/InventoryWindow.h"

#include "engine/widgets/ScrollView.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/buttons/UITogglesGroup.h"

namespace Dustreach::UI {

void InventoryWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backButton", _backButton);
    fields.Add("mergeButton", _mergeButton);
    fields.Add("mergeBadge", _mergeBadge);
    fields.Add("perksButton", _perksButton);
    fields.Add("perksBadge", _perksBadge);
    fields.Add("tabs", _tabs);
    fields.Add("equipmentToggle", _equipmentToggle);
    fields.Add("resourcesToggle", _resourcesToggle);
    fields.Add("itemList", _itemList);
    fields.Add("scrollView", _scrollView);
    fields.Add("resourcesPanel", _resourcesPanel);
    fields.Add("toolView", _toolView);
    fields.Add("characterView", _characterView);
    fields.Add("cpStat", _cpStat);
    fields.Add("hpStat", _hpStat);
    fields.Add("atkStat", _atkStat);
    fields.Add("slots", _slots);
}

void InventoryWindow::OnCreate()
{
    UIEntity::OnCreate();
    // The handlers look up _viewModel at click time, so they can be attached before Init has set
    // it, but a click needs it to be set.
    _backButton->OnClick.Subscribe(this, [this] { _viewModel->HandleBackButtonClick(); });
    _mergeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleMergeButtonClick(); });
    _perksButton->OnClick.Subscribe(this, [this] { _viewModel->HandlePerksButtonClick(); });
    _equipmentToggle->OnClick.Subscribe(this, [this] { _viewModel->HandleEquipmentTabButtonClick(); });
    _resourcesToggle->OnClick.Subscribe(this, [this] { _viewModel->HandleResourcesTabButtonClick(); });
}

void InventoryWindow::Init(Ref<InventoryWindowViewModel> viewModel)
{
    // Has to come first, since it fills _viewModel, which everything below reads.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The enum value doubles as the toggle's number, so the values of InventoryTabType and the
    // toggles in the group must agree.
    Subscribe(_viewModel->SelectedTab(), this,
        [this](InventoryTabType tab) { _tabs->SetActiveToggle(static_cast<int>(tab)); });
    const PartBinder bind(*this, *this);
    bind.Active(_viewModel->CharacterEnabled(), _characterView->Host());
    bind.Active(_viewModel->IsMergeBadgeVisible(), *_mergeBadge);
    bind.Active(_viewModel->IsPerksButtonVisible(), _perksButton->Host());
    bind.Active(_viewModel->IsPerksBadgeVisible(), *_perksBadge);
    _itemList->Init(_viewModel->GetItemListViewModel(), *this, *_scrollView);
    _resourcesPanel->Init(_viewModel->GetResourcesPanelViewModel(), *this);
    _cpStat->Init(_viewModel->CpViewModel(), *this);
    _hpStat->Init(_viewModel->HpViewModel(), *this);
    _atkStat->Init(_viewModel->AtkViewModel(), *this);
    _toolView->Init(_viewModel->GetToolViewModel());
    const auto& slotViewModels = _viewModel->SlotViewsModels();
    for (const EquipmentSlotPair& pair : _slots) {
        // A slot without a sprite gets no view model, so a template pair for it is skipped and its
        // view stays uninitialised.
        if (const auto found = slotViewModels.find(pair.slot); found != slotViewModels.end()) {
            pair.view->Init(found->second, *this);
        }
    }
    // From here on the window only shows and hides the figure.
    if (_viewModel->CharacterEnabled().Value()) {
        _characterView->Init(_viewModel->GetCharacterViewModel(), *this);
    }
}

void InventoryWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    _viewModel->HandleShow();
}

void InventoryWindow::OnHidingCompleted()
{
    // Camera mode lasts until the hiding is complete, not merely begun.
    UIEntity::OnHidingCompleted();
    _viewModel->HandleHide();
}

}
