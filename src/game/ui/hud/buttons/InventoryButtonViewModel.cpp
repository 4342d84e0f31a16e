/*
 * Works out how the inventory button looks: whether it shows, which badges it has and whether it
 * can be pressed. Visibility follows the story's current task, and the badges follow changes to
 * items and equipment. The interactable flag and the inactive type are settled in the constructor,
 * and no handler here touches them.
 */
#include "game/ui/hud/buttons/InventoryButtonViewModel.h"

#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ItemIdHelper.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/EquipmentRemoteSettings.h"
#include "game/ui/hud/UIFacadeModel.h"

namespace Dustreach::UI {

InventoryButtonViewModel::InventoryButtonViewModel(IModelsHolder& models)
    : _models(models)
    , _inventory(models.Get<InventoryModel>())
    , _settings(models.Get<SettingsModel>())
{
    // First values are set here, as the events below report later changes.
    UpdateBadges();
    UpdateVisibility();
    const auto& expeditions = models.Get<ExpeditionsFacadeModel>();
    _inactiveButtonType = expeditions.AlienMinesModel().IsExpeditionActive() ? InventoryButtonType::AlienMines
                                                                             : InventoryButtonType::Default;
    // Locked if an expedition is active at construction, be it the mines or another.
    _isInventoryButtonInteractable = !expeditions.IsExpeditionActive();

    // Coins and drafts are counted in the inventory, so a change in either can turn the upgrade
    // badge on or off.
    _inventory.ItemChanged.Subscribe(this, &InventoryButtonViewModel::UpdateBadges);
    EquipmentManager& equipment = _inventory.GetEquipmentManager();
    equipment.EquipmentCreated.Subscribe(this, &InventoryButtonViewModel::UpdateBadges);
    equipment.EquipmentModified.Subscribe(this, &InventoryButtonViewModel::UpdateBadges);
    equipment.EquippedItemsChanged.Subscribe(this, &InventoryButtonViewModel::UpdateBadges);
    models.Get<Gameplay::GameplaySessionModel>().CurrentTaskChanged.Subscribe(
        this, &InventoryButtonViewModel::UpdateVisibility);
}

void InventoryButtonViewModel::HandleInventoryButtonClick()
{
    _models.Get<UIFacadeModel>().ShowInventoryWindow();
}

void InventoryButtonViewModel::UpdateVisibility()
{
    _isVisible.SetValue(_models.Get<Gameplay::GameplaySessionModel>().HasReachedTask(
        _settings.Remote().Equipment().TaskToShowInventory()));
}

void InventoryButtonViewModel::UpdateBadges()
{
    _isUpgradeBadgeVisible.SetValue(CanUpgradeWornPiece());
    _isNewBadgeVisible.SetValue(HasSomethingNew());
}

// Worn pieces are tried one by one until one can be upgraded. The coins are the same for each, but
// the draft depends on the piece's slot, so its amount is looked up per piece. With nothing worn
// the result is false.
bool InventoryButtonViewModel::CanUpgradeWornPiece() const
{
    const EquipmentManager& equipment = _inventory.GetEquipmentManager();
    const int coins = _inventory.AmountOf(ItemId::Coins);
    return std::ranges::any_of(equipment.GetAllEquippedItems(), [&](const Ref<IEquipment>& piece) {
        const ItemId draft = ItemIdHelper::GetDraftIdForSlot(piece->Slot(), _settings.Local().Items().Drafts());
        return equipment.CanUpgradeItem(*piece, coins, _inventory.AmountOf(draft));
    });
}

bool InventoryButtonViewModel::HasSomethingNew() const
{
    const auto isNew = [](const Ref<IEquipment>& piece) { return piece->IsNew(); };
    // A primary perk ready to unlock is enough; otherwise the equipment is searched for a piece
    // still marked new.
    return _models.Get<PerksModel>().CanPerkBeUnlocked(PerkTierType::Primary)
        || std::ranges::any_of(_inventory.GetEquipmentManager().GetAllEquipment(), isNew);
}

}
