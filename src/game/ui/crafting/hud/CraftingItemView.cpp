/*
 * Shows one workshop's batch as a row in the HUD: the view model reads the batch when it is built
 * and turns it into reactive values, and the view binds those values to widgets. The crafting
 * state and the completed state exclude each other, and a running batch has its progress refreshed
 * as the seconds pass. Clicks travel back through the view model to the skip window or the
 * workshop. Init must run before a click can be handled, because the handlers go through the view
 * model it stores.
 */
#include "game/ui/crafting/hud/CraftingItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/OrvoLogger.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CraftingItemViewModel::CraftingItemViewModel(IModelsHolder& models, WorkshopId workshopId)
    : _models(models)
    , _workshopId(workshopId)
    , _workshop(models.Get<CraftModel>().GetWorkshop(workshopId))
{
    // A null workshop leaves the sprite empty, and the view then hides the workshop picture.
    if (_workshop) {
        _workshopSprite = _workshop->Icon();
    }
    // Must come before the check below, which reads the flag this call sets. A batch that is
    // already crafted therefore takes no clock subscription.
    UpdateCraftingState();
    // The list makes a new row whenever a batch starts, ends or is claimed, so a row follows only the clock.
    if (_isCraftingStateVisible.Value()) {
        models.Get<TimeModel>().SecondsTick.Subscribe(this, [this](int) { UpdateProgress(); });
    }
}

void CraftingItemViewModel::UpdateCraftingState()
{
    _craftingItem = _models.Get<CraftModel>().GetCraftingItem(_workshopId);
    // Without a batch the state flags, the icon and the count keep their initial values.
    if (!_craftingItem) {
        return;
    }
    _itemIcon.SetValue(_models.Get<SettingsModel>().Local().Items().IconOf(_craftingItem->GetItemId()));
    _itemsCountText.SetValue(fmt::to_string(_craftingItem->Count()));
    const bool isCrafting = !_craftingItem->IsCrafted();
    // Progress is filled in before the state flag below turns on, so the bar and the label already
    // hold this batch's values when the state appears.
    if (isCrafting) {
        UpdateProgress();
    }
    _isCraftingStateVisible.SetValue(isCrafting);
    _isCraftingCompleteStateVisible.SetValue(!isCrafting);
}

void CraftingItemViewModel::UpdateProgress()
{
    if (!_craftingItem) {
        OrvoLogger::LogError("CraftingItemViewModel.UpdateProgress(): _craftingItem is null.");
        return;
    }
    // One call supplies the fill and the time text, and its result decides whether skipping is
    // offered, so all three come from the same reading.
    _isSkipTimeVisible.SetValue(ShowTimeLeft(
        _models.Get<TimeModel>(), _models.Get<SettingsModel>(), *_craftingItem, _upgradeProgress, _timeLeft));
}

void CraftingItemViewModel::HandleSkipTimeClick()
{
    ShowSkipCraftTimeWindow(_models, _workshopId);
}

void CraftingItemViewModel::HandleShowWorkshopButtonClick()
{
    if (_workshop) {
        ShowWorkshop(_models, *_workshop);
    }
}

void CraftingItemView::Describe(Fields& fields)
{
    fields.Add("skipButton", _skipButton);
    fields.Add("showWorkshopButton", _showWorkshopButton);
    fields.Add("craftingState", _craftingState);
    fields.Add("craftingCompleteState", _craftingCompleteState);
    fields.Add("craftingItemIcon", _craftingItemIcon);
    fields.Add("craftingItemsCountLabel", _craftingItemsCountLabel);
    fields.Add("timeLeftLabel", _timeLeftLabel);
    fields.Add("timeLeftProgressImage", _timeLeftProgressImage);
    fields.Add("workShopImage", _workShopImage);
    fields.Add("skipTimeDescription", _skipTimeDescription);
}

void CraftingItemView::OnCreate()
{
    // The handlers capture the view and read _viewModel at the click, so a later Init with another
    // model needs no new subscription.
    _skipButton->OnClick.Subscribe(this, [this] { _viewModel->HandleSkipTimeClick(); });
    _showWorkshopButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShowWorkshopButtonClick(); });
}

void CraftingItemView::Init(Ref<CraftingItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Stores the model in _viewModel. The parameter is moved from here, so the lines below must go
    // through the member.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsCraftingStateVisible(), *_craftingState);
    bind.Active(_viewModel->IsCraftingCompleteStateVisible(), *_craftingCompleteState);
    observer.Subscribe(
        _viewModel->ItemIcon(), this, [this](const Asset<Sprite>& icon) { _craftingItemIcon->SetSprite(icon); });
    bind.Label(_viewModel->ItemsCountText(), *_craftingItemsCountLabel);
    bind.Label(_viewModel->TimeLeft(), *_timeLeftLabel);
    bind.Fill(_viewModel->UpgradeProgress(), *_timeLeftProgressImage);
    bind.Active(_viewModel->IsSkipTimeVisible(), _skipButton->Host());
    bind.Active(_viewModel->IsSkipTimeVisible(), *_skipTimeDescription);
    // The sprite is a plain value fixed in the model's constructor, so it is read once and not
    // observed.
    _workShopImage->SetSprite(_viewModel->WorkshopSprite());
    _workShopImage->Host().SetActive(static_cast<bool>(_viewModel->WorkshopSprite()));
}

}
