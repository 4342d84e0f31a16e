/*
 * Runs one row of a building's shopping list: it shows how much of an item has been applied and
 * lets a click apply more or point to where the item comes from. The view model recomputes all its
 * reactive values from the building and the inventory whenever either reports a change, and the
 * view binds its widgets to them. A click passes the view itself as the flight destination, so the
 * flying icons land on this row. Applying items triggers the same signals that refresh the row,
 * and no count is stored in between.
 */
#include "game/ui/world/ItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/Item.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/IWorkshop.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/crafting/parts/CraftItemView.h"
#include "game/ui/crafting/parts/ItemsForAdView.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/props/ExpeditionEntrance.h"
#include "game/world/upgradables/UpgradableObjectData.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

const Color EnoughItemsColor{0.972f, 0.953f, 0.949f, 1.0f};

// Works for physical and virtual workshops alike by comparing each one's WorkshopProduct with the
// wanted item. The first match wins, and null means that nobody in this list makes it.
template <class Kind>
const IWorkshop* FindMaker(const std::vector<Ref<Kind>>& workshops, ItemId product)
{
    const auto found = std::ranges::find(workshops, product, &IWorkshop::WorkshopProduct);
    return found == workshops.end() ? nullptr : found->Get();
}

}

ItemViewModel::ItemViewModel(IModelsHolder& models, const UpgradableObjectData& object, const ItemSettings& item)
    : _models(models)
    , _inventory(models.Get<InventoryModel>())
    , _object(object)
    , _item(item)
{
    // Filled once by hand so that the properties hold real values before the first signal arrives.
    // UpdateCount doesn't look at which item changed, so it also runs for changes to other items.
    UpdateCount();
    _inventory.ItemChanged.Subscribe(this, &ItemViewModel::UpdateCount);
    models.Get<UpgradableObjectsModel>().ItemApplied.Subscribe(this, &ItemViewModel::UpdateCount);
}

const std::string& ItemViewModel::ItemName() const
{
    // The noun follows the total requirement, not what is left: a building that needs 1 gets the
    // singular, and one that needs 5 keeps the plural even when 4 are applied.
    return _object.GetItemsRequirement(_item.id) < 2 ? _item.nameSingular : _item.namePlural;
}

Asset<Sprite> ItemViewModel::ItemIcon() const
{
    return _item.icon.Get();
}

void ItemViewModel::HandleActionButtonClick(IResourcesFlightDestination& destination)
{
    if (const int held = _inventory.AmountOf(_item.id); held > 0) {
        // Takes no more than is still needed: with 3 missing and 5 held it applies 3, with 3
        // missing and 2 held it applies 2.
        Apply(std::min(Missing(), held), destination);
    } else if (_models.Get<SettingsModel>().Remote().General().GoToObjectOnFix()) {
        if (_item.category == ItemCategory::UniqueResource) {
            ShowCollectable();
        } else if (_item.category == ItemCategory::Resource) {
            ShowResourceSource();
        }
    }
}

// Zero or less once the requirement is met, so callers compare it with zero instead of testing for
// equality.
int ItemViewModel::Missing() const
{
    return _object.GetItemsRequirement(_item.id) - _object.GetAppliedItemsCount(_item.id);
}

void ItemViewModel::UpdateCount()
{
    // With 3 of 5 applied the label reads "3/5" in the NotEnough colour; at "5/5" the colour
    // changes and the done state replaces the button.
    const bool isMissing = Missing() > 0;
    _count.SetValue(
        fmt::format("{}/{}", _object.GetAppliedItemsCount(_item.id), _object.GetItemsRequirement(_item.id)));
    _countColor.SetValue(isMissing ? CountColors::NotEnough : EnoughItemsColor);
    _hasItemsToApply.SetValue(_inventory.Has(_item.id));
    _isMissing.SetValue(isMissing);
    _isDone.SetValue(!isMissing);
}

void ItemViewModel::Apply(int amount, IResourcesFlightDestination& destination)
{
    // Reached when the row is already complete but the player still holds the item, since the
    // click handler checks just the held amount.
    if (amount <= 0) {
        return;
    }
    // The removal has the window replace its rows, this one among them; its memory lasts until the frame ends.
    _models.Get<UpgradableObjectsModel>().ApplyItem(_object.Id(), {_item.id, amount});
    _inventory.Remove(_item.id, amount, fmt::format("{}{}", ResourceMovementSource::UpgradeObject, _object.Id()));
    _models.Get<FlyingResourcesFacadeModel>().StartFlightFromItemsPanel(_item.id, amount, destination, MaxFlyingIcons);
}

// Focuses the camera on the first collectable in the scene whose drop contains the item. If there
// is none it falls back to the expedition entrance, and without an entrance the click does
// nothing.
void ItemViewModel::ShowCollectable() const
{
    for (CollectableObject* collectable : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        if (AmountOf(collectable->Drop(), _item.id) > 0) {
            _models.Get<GameplayCameraModel>().FocusObject(collectable->Host());
            return;
        }
    }
    // What the location no longer holds, an expedition still may.
    if (const auto* entrance =
            SceneObjectsRegistry::Get<ExpeditionEntrance>(static_cast<int>(TriggerId::ExpeditionEnter), true)) {
        _models.Get<GameplayCameraModel>().FocusObject(entrance->Host());
    }
}

void ItemViewModel::ShowResourceSource() const
{
    // An item without craft settings can't be traced to a workshop, so the player gets a text hint
    // instead.
    if (!_models.Get<SettingsModel>().Local().Craft().Get(_item.id, true)) {
        ShowFloatingText(_models.Get<UIModel>(),
            _item.id == ItemId::Poison ? "Find this resource in alien mines." : "Find this resource at the location.");
        return;
    }
    const auto& craft = _models.Get<CraftModel>();
    // A physical workshop is preferred; the virtual ones are searched if no physical one makes the
    // item. If neither list has a maker, nothing is shown.
    const IWorkshop* nearby = FindMaker(craft.PhysicalWorkshops(), _item.id);
    if (const IWorkshop* maker = nearby ? nearby : FindMaker(craft.VirtualWorkshops(), _item.id)) {
        ShowWorkshop(_models, *maker);
    }
}

void ItemView::Describe(Fields& fields)
{
    fields.Add("itemName", _itemName);
    fields.Add("countLabel", _countLabel);
    fields.Add("itemIcon", _itemIcon);
    fields.Add("actionButton", _actionButton);
    fields.Add("actionDoneState", _actionDoneState);
    fields.Add("hasItemsState", _hasItemsState);
    fields.Add("hasNoItemsState", _hasNoItemsState);
}

void ItemView::OnCreate()
{
    // The lambda reads _viewModel at click time, so subscribing before Init is fine, but Init has
    // to have run before the first click.
    _actionButton->OnClick.Subscribe(this, [this] { _viewModel->HandleActionButtonClick(*this); });
}

void ItemView::Init(Ref<ItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The argument is moved from here, so everything below has to read _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->Count(), *_countLabel);
    bind.Tint(_viewModel->CountColor(), *_countLabel);
    bind.Active(_viewModel->IsActionStateVisible(), _actionButton->Host());
    bind.Active(_viewModel->IsActionDoneStateVisible(), *_actionDoneState);
    observer.Subscribe(_viewModel->HasItemsToApply(), this, [this](bool hasItems) {
        _hasItemsState->SetActive(hasItems);
        _hasNoItemsState->SetActive(!hasItems);
    });
    _itemIcon->SetSprite(_viewModel->ItemIcon());
    _itemName->SetText(_viewModel->ItemName());
}

RectTransform* ItemView::GetDestination(ItemId)
{
    // The item id is ignored because a row stands for a single item.
    return &_itemIcon->Transform();
}

}
