/*
 * Drives the window over a building through its upgrade: applying items, waiting, then claiming.
 * The stage is derived from the building's state each time it is needed, and a state change for
 * this building triggers a refresh. The buttons tell the upgrades model what to do and leave the
 * refresh to that signal. UpdateViews prepares the view model for the stage, then shows the stage
 * and decides which item to offer for watching an ad.
 */
#include "game/ui/world/UpgradeObjectGoWindow.h"

#include "game/bridges/AdPlacement.h"
#include "game/items/InventoryModel.h"
#include "game/items/Item.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/catalogue/ItemsWithAmount.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/parts/CompleteView.h"
#include "game/ui/world/ObjectUpgradeTime.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectData.h"
#include "game/world/upgradables/UpgradableObjectId.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach::UI {

using namespace Gameplay;

UpgradeObjectGoWindowViewModel::UpgradeObjectGoWindowViewModel(
    IModelsHolder& models, UpgradableObject& object, const UpgradableObjectData& data)
    : ICraftWorldObjectWindowViewModel(models, object)
    , _upgradables(models.Get<UpgradableObjectsModel>())
    , _data(data)
    , _owner(object.GetUIOwner())
{
    // Set before anything can be clicked, because HandleCraftButtonClick dereferences this value
    // without a check.
    _skipTime.SetValue(Make<SkipObjectUpgradeTimeViewModel>(models, data));
    _upgradables.UpgradableObjectStateChanged.Subscribe(this, [this](UpgradableObjectId id, UpgradableObjectState) {
        // The signal covers every building, so changes to the others are filtered out here.
        if (id == _data.Id()) {
            UpdateElementsVisibility();
        }
    });
    Open();
}

void UpgradeObjectGoWindowViewModel::HandleCraftButtonClick()
{
    _upgradables.Upgrade(_data.Id());
    _skipTime.Value()->HandleVisibilityUpdate();
}

void UpgradeObjectGoWindowViewModel::HandleClaimButtonClick()
{
    _upgradables.ConfirmUpgrade(_data.Id());
}

bool UpgradeObjectGoWindowViewModel::IsBusy() const
{
    // Completed counts as busy too: the upgrade is finished but not yet claimed.
    return CurrentStage() == Stage::Running || CurrentStage() == Stage::Completed;
}

void UpgradeObjectGoWindowViewModel::UpdateViews()
{
    const Stage stage = CurrentStage();
    // Null outside Preparing clears the item rows. During Preparing each call builds a fresh set
    // of rows.
    Replace(_applyItems, stage == Stage::Preparing ? Make<ApplyItemsViewModel>(_models, _data) : nullptr);
    if (stage == Stage::Running) {
        _craftProgressViewModel.SetValue(Make<ObjectUpgradeProgressViewModel>(_models, _data));
    } else if (stage == Stage::Completed) {
        _craftCompletedViewModel.SetValue(Make<ICompleteViewModel>(_data.Icon(), nullptr, false, ""));
    }
    ShowStage(stage, _data.AreAllRequiredItemsApplied());
    // Undefined is passed in the other stages, so that an offer made while preparing doesn't carry
    // over.
    OfferForVideo(stage == Stage::Preparing ? SelectItemGivenForAd() : ItemId::Undefined,
        AdPlacement::rew_GetResourcesForObjectUpgrade, ResourceMovementSource::UpgradeObjectRewardAdReward);
}

void UpgradeObjectGoWindowViewModel::HideWindow()
{
    // The owner is held through a handle and may be gone by now.
    if (_owner) {
        _ui.HideWorldObjectWindow<UpgradeObjectGoWindow>(*_owner);
    }
}

ICraftWorldObjectWindowViewModel::Stage UpgradeObjectGoWindowViewModel::CurrentStage() const
{
    switch (_data.State()) {
    case UpgradableObjectState::UpgradingNotStarted: return Stage::Preparing;
    case UpgradableObjectState::Upgrading: return Stage::Running;
    case UpgradableObjectState::Upgraded: return Stage::Completed;
    case UpgradableObjectState::MaxLevelReached: break;
    }
    // Reached at the maximum level, where there is nothing left to prepare, run or claim.
    return Stage::None;
}

// Offers the first item the player is short of that has an ad amount, but just when at least one
// missing item is a Resource. The offered item itself may belong to another category.
ItemId UpgradeObjectGoWindowViewModel::SelectItemGivenForAd() const
{
    ItemId offered = ItemId::Undefined;
    bool lacksResource = false;
    for (const auto& [id, required] : _data.RequiredItems()) {
        // Items already applied count as well: with 10 required, 4 applied and 6 held nothing is
        // lacking, while 5 held leaves the player one short.
        if (_inventory.AmountOf(id) >= required - _data.GetAppliedItemsCount(id)) {
            continue;
        }
        // Gathered over the whole loop, so the loop can't stop at the first offer: a Resource may
        // be missing further down the list.
        lacksResource |= _settings.Local().Items().CategoryOf(id) == ItemCategory::Resource;
        if (offered == ItemId::Undefined && _settings.Local().ItemsGivenForAd().GetAmount(id) != 0) {
            offered = id;
        }
    }
    return lacksResource ? offered : ItemId::Undefined;
}

void UpgradeObjectGoWindow::Describe(Fields& fields)
{
    CraftWorldObjectWindowBase::Describe(fields);
    fields.Add("applyItemsView", _applyItemsView);
}

void UpgradeObjectGoWindow::Init(const Ref<UpgradeObjectGoWindowViewModel>& viewModel)
{
    CraftWorldObjectWindowBase::Init(viewModel);
    // The base is initialised first; this adds the one part it doesn't know, the item rows, which
    // come and go with the stage.
    PartBinder(*this, *this).SubView(viewModel->ApplyItems(), *_applyItemsView);
}

}
