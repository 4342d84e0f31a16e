#pragma once

#include "game/models/ModelBase.h"
#include "game/world/upgradables/UpgradableObjectData.h"

namespace Dustreach {
class ScenesModel;
class SettingsModel;
class TimeModel;
}

namespace Dustreach::Gameplay {

class UpgradableObjectsModelData final : public ModelDataBase {
public:
    UpgradableObjectsModelData(Scene scene, const UpgradableObjectsSettings& settings);

    [[nodiscard]] const std::vector<Ref<UpgradableObjectData>>& Records() const { return _records; }
    [[nodiscard]] UpgradableObjectData* Find(UpgradableObjectId id) const;

private:
    void DataLoaded(const SavedValues& values) override;
    void PrepareUpdatesToSave() override;
    [[nodiscard]] std::string KeyOf(const UpgradableObjectData& record) const;

    Scene _scene;
    std::vector<Ref<UpgradableObjectData>> _records;
};

/// The repairs of the scene's buildings: bring the items, start, wait in real time, confirm.
class UpgradableObjectsModel final : public ModelBase, public IUpdateListener {
public:
    UpgradableObjectsModel(ScenesModel& scenes, SettingsModel& settings, TimeModel& time);

    Event<UpgradableObjectId, ItemId> ItemApplied;
    Event<UpgradableObjectId, UpgradableObjectState> UpgradableObjectStateChanged;

    /// Null, and logged, for an object that is not in this scene.
    [[nodiscard]] const UpgradableObjectData* GetUpgradableObject(UpgradableObjectId id) const { return Get(id); }
    [[nodiscard]] const std::vector<Ref<UpgradableObjectData>>& AllUpgradableObjects() const { return _data.Records(); }

    /// The caller takes the items from the inventory, and gives no more than is missing.
    void ApplyItem(UpgradableObjectId id, ItemTypeAmountPair item);
    /// These three do nothing unless the object is in the state for them.
    void Upgrade(UpgradableObjectId id);
    void SkipTime(UpgradableObjectId id, std::int64_t secondsToSkip);
    void ConfirmUpgrade(UpgradableObjectId id);
    /// In any state. A cinematic skips the redraw, and sets the scene object's level itself.
    void IncreaseObjectLevel(UpgradableObjectId id, bool skipRedraw);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }
    void Update() override;

private:
    void OnDataLoaded() override;
    [[nodiscard]] UpgradableObjectData* Get(UpgradableObjectId id) const;
    void ChangeState(UpgradableObjectData& record, UpgradableObjectState state);

    const TimeModel& _time;
    UpgradableObjectsModelData _data;
};

}
