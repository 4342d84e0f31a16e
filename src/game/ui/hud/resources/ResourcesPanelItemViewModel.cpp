/*
 * Keeps one item's counter in step with two sources, the inventory and the resources still in
 * flight. A change in either recomputes the amount and visibility, while CheckGain decides whether
 * ItemGained is raised. A click is passed on to the shop if the state of the game allows it.
 */
#include "game/ui/hud/resources/ResourcesPanelItemViewModel.h"

#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/shop/ShopWindow.h"

namespace Dustreach::UI {

// Landed already runs in the initialiser list, so _item, _inventory and _flyingResources must stay
// declared before _previousLanded.
ResourcesPanelItemViewModel::ResourcesPanelItemViewModel(
    const ItemSettings& item, bool hideIfZero, IModelsHolder& models)
    : _models(models)
    , _item(item)
    , _hideIfZero(hideIfZero)
    , _inventory(models.Get<InventoryModel>())
    , _flyingResources(models.Get<FlyingResourcesModel>())
    , _previousLanded(Landed())
{
    if (const auto* currency = dynamic_cast<const CurrencySettings*>(&item); currency && currency->isRenewable) {
        _regenerationTimer = Make<RegenerationTimerViewModel>(item, models);
    }
    UpdateAmount();

    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int change, const std::string&) {
        if (id == Id()) {
            UpdateAmount();
            // Regenerated units are the only ones that arrive without a flight.
            if (change > 0 && _regenerationTimer) {
                CheckGain();
            }
        }
    });
    _flyingResources.PendingResourceCountChanged.Subscribe(this, [this](ItemId id, int) {
        if (id == Id()) {
            UpdateAmount();
            CheckGain();
        }
    });
}

void ResourcesPanelItemViewModel::HandleClick()
{
    // The facade is tested for first, because it is fetched further down to open the window.
    if (_item.category != ItemCategory::Currency || !_models.HasModel<UIFacadeModel>()) {
        return;
    }
    const auto* top = _models.Get<UIModel>().GetWindowOnTop();
    const auto& session = _models.Get<Gameplay::GameplaySessionModel>();
    const int shopTask = _models.Get<SettingsModel>().Remote().Shop().TaskToShowShopButton();
    // No shop opens on top of a shop, during an expedition, or before the session has reached the
    // task set in the remote settings.
    if (dynamic_cast<const ShopWindow*>(top) || _models.Get<ExpeditionsFacadeModel>().IsCurrentlyInExpeditionScene()
        || !session.HasReachedTask(shopTask)) {
        return;
    }
    _models.Get<UIFacadeModel>().ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::None);
}

void ResourcesPanelItemViewModel::Dispose()
{
    ViewModel::Dispose();
    // The timer has its own tick subscription and is made here, so it is disposed of along with
    // its owner.
    if (_regenerationTimer) {
        _regenerationTimer->Dispose();
    }
}

int ResourcesPanelItemViewModel::Landed() const
{
    return _inventory.AmountOf(Id()) - _flyingResources.GetPendingResources(Id());
}

void ResourcesPanelItemViewModel::UpdateAmount()
{
    // More can be in flight than is held, for instance after spending: 3 held and 5 pending give
    // -2, which is shown as 0.
    _amount.SetValue(std::to_string(std::max(0, Landed())));
    // Visibility goes by the inventory and not by what has landed, so a counter can be up at 0
    // while its first units are still flying to it.
    _isVisible.SetValue(!_hideIfZero || _inventory.Has(Id()));
}

void ResourcesPanelItemViewModel::CheckGain()
{
    // Landed does not read _previousLanded, so the order in which the two sides are evaluated does
    // not matter. With 15 held, a fall in pending from 5 to 3 lifts landed from 10 to 12 and
    // raises the event.
    if (std::exchange(_previousLanded, Landed()) < Landed()) {
        ItemGained.Raise();
    }
}

}
