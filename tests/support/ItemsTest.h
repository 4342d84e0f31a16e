#pragma once

#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "support/GameTest.h"

/// The real game, with short ways to its inventory.
class ItemsTest : public GameTest {
protected:
    [[nodiscard]] Dustreach::InventoryModel& Inventory() const { return Get<Dustreach::InventoryModel>(); }
    [[nodiscard]] Dustreach::EquipmentManager& Gear() const { return Inventory().GetEquipmentManager(); }
    [[nodiscard]] Dustreach::SettingsModel& Settings() const { return Get<Dustreach::SettingsModel>(); }
    [[nodiscard]] int Held(Dustreach::ItemId id) const { return Inventory().AmountOf(id); }

    void Give(Dustreach::ItemId id, int amount)
    {
        Inventory().Add(id, amount, Dustreach::ResourceMovementSource::Debug);
    }
    /// It is worn at once if its slot is free.
    Engine::Ref<Dustreach::IEquipment> GivePiece(
        Dustreach::ItemId id, Dustreach::RarityGrade rarity = {}, int level = 1)
    {
        auto piece =
            Gear().CreateNewEquipment(Dustreach::ResourceMovementSource::Debug, id, rarity.rarity, rarity.grade, true);
        for (int reached = 1; reached < level; ++reached) {
            Gear().UpgradeItem(*piece);
        }
        return piece;
    }

    /// From now until the game ends, notes each movement in `_movements` as "Wood -3 Debug".
    void WatchMovements()
    {
        Inventory().ItemChanged.Subscribe(&_owner, [this](Dustreach::ItemId id, int amount, const std::string& source) {
            _movements.push_back(fmt::format("{} {} {}", id, amount, source));
        });
    }

    std::vector<std::string> _movements;
};
