/*
 * Brings saved data to the version that turned hats and guns into equipment. Visit is given one
 * model's data at a time, changes the session's task index or the inventory, and returns true when
 * it has handled the data. Other data, and any other version, is left alone.
 */
#include "game/models/saving/GameDataUpdateVisitor.h"

#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/InventoryModelData.h"

namespace Dustreach {

namespace {

/// The version in which hats and guns became equipment.
constexpr std::string_view EquipmentVersion = "1.0.2";
/// That version also put new tasks into the chain.
constexpr int FirstShiftedTask = 9;
// A saved index of 9 becomes 12, while 8 stays, as it lies before the new tasks. The shift leaves
// no mark, so repeating it would move the index again.
constexpr int InsertedTasks = 3;

void GiveAndEquip(EquipmentHolder& equipment, ItemId id, bool isNew)
{
    // When no piece is created, nothing is equipped.
    if (const Ref<Equipment> piece = equipment.CreateNewEquipment(id, {}, true, isNew)) {
        equipment.EquipItem(piece->Guid());
    }
}

void MoveToEquipment(InventoryModelData& inventory)
{
    for (const Ref<IItem>& item : inventory.AllItems()) {
        // An item that was collected but has no recorded total gets the smallest total that agrees
        // with that.
        if (item->WasEverCollected() && item->TotalReceivedAmount() <= 0) {
            item.As<Item>()->SetTotalReceivedAmount(1);
        }
    }

    EquipmentHolder& equipment = inventory.GetEquipmentHolder();
    if (const Ref<Item> hat = inventory.FindCommon(ItemId::Hat); hat && hat->Amount() > 0) {
        if (!equipment.Has(ItemId::AdventureHat)) {
            GiveAndEquip(equipment, ItemId::AdventureHat, false);
        }
        // The old hats go even if the new one was already owned, so none remain to be converted.
        hat->Remove(hat->Amount());
    }
    // The revolver is given only when no owned piece fits the gun slot.
    if (std::ranges::count(equipment.GetAllEquipment(), EquipmentSlot::Gun, &IEquipment::Slot) == 0) {
        GiveAndEquip(equipment, ItemId::Revolver, true);
    }
}

}

bool GameDataUpdateVisitor::Visit(ModelDataBase& modelData) const
{
    if (_currentVersion.ToString() != EquipmentVersion) {
        return false;
    }
    if (auto* session = dynamic_cast<Gameplay::GameplaySessionModelData*>(&modelData);
        session && session->currentTaskIndex >= FirstShiftedTask) {
        session->currentTaskIndex += InsertedTasks;
        return true;
    }
    if (auto* inventory = dynamic_cast<InventoryModelData*>(&modelData)) {
        MoveToEquipment(*inventory);
        return true;
    }
    return false;
}

}
