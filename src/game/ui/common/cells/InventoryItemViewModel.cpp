/*
 * Fills the observable properties of an item cell from an inventory item and refreshes them as
 * inventory events arrive. The base constructor sets icon, background and marker, then subscribes
 * to ItemChanged, whose handler goes through the virtual OnResourceChanged. A plain cell answers
 * by reading its amount again, an equipment cell by checking again whether the piece can be
 * upgraded. Equipment cells also listen for EquipmentModified, which swaps the held piece and
 * redraws all that depends on it.
 */
#include "game/ui/common/cells/InventoryItemViewModel.h"

#include "game/items/InventoryModel.h"
#include "game/items/ItemIdHelper.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

InventoryItemViewModel::InventoryItemViewModel(Ref<IItem> item, InventoryModel& inventory,
    const SettingsModel& settings, bool initAmount, ClickAction onClick, bool showIsNew)
    : _inventory(inventory)
    , _settings(settings)
    , _item(std::move(item))
    , _onClick(std::move(onClick))
    , _showIsNew(showIsNew)
{
    // Null for an item that is not an equipment material; its background is then looked up with
    // Rarity::Unset.
    const Ref<IEquipmentMaterial> graded = _item.As<IEquipmentMaterial>();
    const Rarity rarity = graded ? graded->GetRarityGrade().rarity : Rarity::Unset;
    _itemId = _item->Id();
    _background.SetValue(
        settings.Local().ItemBackground().GetBackgroundForCategory(_itemId, _item->Category(), rarity));
    _isNew.SetValue(showIsNew && _item->IsNew());
    _icon.SetValue(_item->Icon());
    // Equipment cells pass false, so no amount text is set for them here.
    if (initAmount) {
        UpdateAmount();
    }
    inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) { OnResourceChanged(id); });
}

void InventoryItemViewModel::HandleClick()
{
    if (_onClick) {
        _onClick(_item);
    }
    // Read after the action has run, or the cell would keep the state from before the click.
    _isNew.SetValue(_showIsNew && _item->IsNew());
}

void InventoryItemViewModel::OnResourceChanged(ItemId id)
{
    if (id == _itemId) {
        UpdateAmount();
    }
}

void InventoryItemViewModel::UpdateAmount()
{
    _itemCount = _item->Category() == ItemCategory::Equipment ? 1 : _inventory.AmountOf(_itemId);
    _amount.SetValue(fmt::to_string(_itemCount));
}

EquipmentItemViewModel::EquipmentItemViewModel(Ref<IEquipment> piece, InventoryModel& inventory,
    const SettingsModel& settings, bool canDrawLevelUp, ClickAction onClick, bool showIsNew)
    : InventoryItemViewModel(piece, inventory, settings, false, std::move(onClick), showIsNew)
    , _piece(piece)
    , _draft(ItemIdHelper::GetDraftIdForSlot(piece->Slot(), settings.Local().Items().Drafts()))
    , _canDrawLevelUp(canDrawLevelUp)
{
    inventory.GetEquipmentManager().EquipmentModified.Subscribe(
        this, [this](const Ref<IEquipment>& modified, ResourceMovementType, const std::string&) {
            // Pieces are matched by Guid, not by item id, so another piece of the same kind leaves
            // this cell alone.
            if (modified->Guid() == _piece->Guid()) {
                _piece = modified;
                Refresh();
            }
        });
    Refresh();
}

void EquipmentItemViewModel::OnResourceChanged(ItemId id)
{
    // Coins and this slot's draft are the two amounts that CheckUpgrade passes on, so a change to
    // another item needs no new check.
    if (id == ItemId::Coins || id == _draft) {
        CheckUpgrade();
    }
}

void EquipmentItemViewModel::Refresh()
{
    const ItemBackgroundSettings& pictures = _settings.Local().ItemBackground();
    ShowLevel(_piece->Level());
    _background.SetValue(pictures.GetRarityBackground(_piece->GetRarityGrade().rarity));
    ShowSlotAndGrade(pictures, _piece->Slot(), _piece->GetRarityGrade());
    CheckUpgrade();
}

void EquipmentItemViewModel::CheckUpgrade()
{
    const EquipmentManager& equipment = _inventory.GetEquipmentManager();
    ShowCanLevelUp(_canDrawLevelUp && equipment.IsEquipped(*_piece)
        && equipment.CanUpgradeItem(*_piece, _inventory.AmountOf(ItemId::Coins), _inventory.AmountOf(_draft)));
}

}
