#pragma once

#include "game/items/ItemId.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

class IItem;
class InventoryModel;
class SettingsModel;
class TimeModel;

struct RenewableItemsModelData final : ModelDataBase {
    explicit RenewableItemsModelData(const SettingsModel& settings);

    /// For each renewable item, the Unix second at which its running period started; 0 while it is full.
    std::map<ItemId, std::int64_t> regenStarts;
};

/// Refills renewable currencies, which is energy, over real time, also while the game is closed.
class RenewableItemsModel final : public ModelBase {
public:
    RenewableItemsModel(InventoryModel& inventory, SettingsModel& settings, TimeModel& time);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

    [[nodiscard]] int GetMaxAmount(ItemId id) const;
    [[nodiscard]] bool IsMaxed(const IItem& item) const;
    /// All three are seconds. The waits are 0 for an item that is full or doesn't renew.
    [[nodiscard]] std::int64_t GetRegenDuration(ItemId id) const;
    [[nodiscard]] std::int64_t GetTimeToNextIncrease(ItemId id) const;
    [[nodiscard]] std::int64_t GetTimeToFull(ItemId id) const;

private:
    void OnDataLoaded() override;
    void RegenerateAll();
    void Regenerate(ItemId id, std::int64_t& start);
    [[nodiscard]] static std::int64_t SecondsSince(std::int64_t start);
    void HandleItemChanged(ItemId id, int amount, const std::string& source);
    [[nodiscard]] std::int64_t MissingAmount(ItemId id) const;

    InventoryModel& _inventory;
    const SettingsModel& _settings;
    TimeModel& _time;
    RenewableItemsModelData _data;
};

}
