/*
 * Runs the repairs of the objects in the current scene. The data class makes one record for each
 * object that both the scene and the settings know, and loads and saves them as JSON. The model
 * moves a record through its states: items are applied, Upgrade stores an end time, Update notices
 * that it has passed, and ConfirmUpgrade raises the level. State changes made here go through
 * ChangeState, which tells the listeners.
 */
#include "game/world/upgradables/UpgradableObjectsModel.h"

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/saving/LocationFields.h"
#include "game/world/upgradables/UpgradableObject.h"

namespace Dustreach::Gameplay {

namespace {

std::int64_t Now()
{
    return ToUnixTimeStamp(TimeModel::CurrentTimeUtc());
}

// Does nothing when the registry has no scene object for the record, so a record can change
// without anything on screen.
void Redraw(const UpgradableObjectData& record, bool isInitialization)
{
    if (auto* object = SceneObjectsRegistry::Get<UpgradableObject>(static_cast<int>(record.Id()))) {
        object->SetLevel(record.Level(), isInitialization);
    }
}

}

UpgradableObjectsModelData::UpgradableObjectsModelData(Scene scene, const UpgradableObjectsSettings& settings)
    : ModelDataBase(DataGroup::UpgradableObjectsModel)
    , _scene(scene)
{
    // The records are made once, here, and the list does not change afterwards, so pointers from
    // Find hold as long as this object does.
    for (const UpgradableObject* object : SceneObjectsRegistry::GetAllConfigurable<UpgradableObject>()) {
        if (const UpgradableObjectSettings* objectSettings = settings.Get(object->Id())) {
            AddKey(KeyOf(*_records.emplace_back(Make<UpgradableObjectData>(*objectSettings))));
        }
    }
}

UpgradableObjectData* UpgradableObjectsModelData::Find(UpgradableObjectId id) const
{
    const auto found = std::ranges::find(_records, id, &UpgradableObjectData::Id);
    return found == _records.end() ? nullptr : found->Get();
}

// Loading, saving and AddKey all build the key here, so they have to agree. It is the scene's
// prefix followed by the number of the id, such as 6 for Windmill; changing either would orphan
// existing saves.
std::string UpgradableObjectsModelData::KeyOf(const UpgradableObjectData& record) const
{
    return fmt::format("{}{}", LocationFields::Prefix(LocationFields::Fixable, _scene), static_cast<int>(record.Id()));
}

void UpgradableObjectsModelData::DataLoaded(const SavedValues& values)
{
    for (const Ref<UpgradableObjectData>& record : _records) {
        UpgradableObjectSerializable saved;
        if (const std::string text = GetString(values, KeyOf(*record)); !text.empty()) {
            TryParse::Json(text, saved);
        }
        // Runs for records without a saved text too, because Restore also works out what the first
        // upgrade needs.
        record->Restore(std::move(saved));
    }
}

void UpgradableObjectsModelData::PrepareUpdatesToSave()
{
    for (const Ref<UpgradableObjectData>& record : _records) {
        AddUpdate(KeyOf(*record), ToJsonText(record->_saved));
    }
}

UpgradableObjectsModel::UpgradableObjectsModel(ScenesModel& scenes, SettingsModel& settings, TimeModel& time)
    : _time(time)
    , _data(scenes.CurrentScene(), settings.Local().UpgradableObjects())
{
}

void UpgradableObjectsModel::OnDataLoaded()
{
    for (const Ref<UpgradableObjectData>& record : _data.Records()) {
        Redraw(*record, true);
    }
}

UpgradableObjectData* UpgradableObjectsModel::Get(UpgradableObjectId id) const
{
    UpgradableObjectData* record = _data.Find(id);
    if (!record) {
        OrvoLogger::LogError("An attempt to get upgradable object with id {},which is not found in the data.", id);
    }
    return record;
}

void UpgradableObjectsModel::ApplyItem(UpgradableObjectId id, ItemTypeAmountPair item)
{
    // Uses Find instead of Get to log a message of its own. The amount is added to what is already
    // there, whatever the state or the requirement.
    if (UpgradableObjectData* record = _data.Find(id)) {
        AddAmount(record->_saved.appliedItems, item.id, item.amount);
    } else {
        OrvoLogger::LogError(
            "An attempt to apply resources to upgradable object with id {},which is not found in the data.", id);
    }
    ItemApplied.Raise(id, item.id);
}

void UpgradableObjectsModel::Upgrade(UpgradableObjectId id)
{
    UpgradableObjectData* record = Get(id);
    if (record && record->State() == UpgradableObjectState::UpgradingNotStarted
        && record->AreAllRequiredItemsApplied()) {
        // The end time is stored before the state changes, since Update compares it as soon as the
        // state is Upgrading and listeners may read it. Fractions of a second are dropped: at 1000
        // with a duration of 90.5 the upgrade ends at 1090.
        record->_saved.upgradeDoneTime = Now() + static_cast<std::int64_t>(record->UpgradingDuration());
        ChangeState(*record, UpgradableObjectState::Upgrading);
    }
}

void UpgradableObjectsModel::SkipTime(UpgradableObjectId id, std::int64_t secondsToSkip)
{
    if (UpgradableObjectData* record = Get(id); record && _time.GetSecondsLeft(record->UpgradeDoneTime()) > 0.0f) {
        // The end never moves before the present: with 60 seconds left, skipping 100 makes it end
        // now. The state is left alone; the next Update turns it to Upgraded and raises the event.
        record->_saved.upgradeDoneTime = std::max(record->UpgradeDoneTime() - secondsToSkip, Now());
    }
}

void UpgradableObjectsModel::ConfirmUpgrade(UpgradableObjectId id)
{
    if (const UpgradableObjectData* record = Get(id); record && record->State() == UpgradableObjectState::Upgraded) {
        IncreaseObjectLevel(id, false);
    }
}

void UpgradableObjectsModel::IncreaseObjectLevel(UpgradableObjectId id, bool skipRedraw)
{
    UpgradableObjectData* record = Get(id);
    if (!record) {
        return;
    }
    // The level has to rise before the state is chosen below. With a MaxLevel of 2, going from 0
    // to 1 returns to UpgradingNotStarted, and going from 1 to 2 gives MaxLevelReached.
    record->SetLevel(record->Level() + 1);
    // Items count towards one upgrade only; a surplus is not carried to the next level.
    record->_saved.appliedItems.clear();
    if (!skipRedraw) {
        Redraw(*record, false);
    }
    ChangeState(*record,
        record->IsMaxLevelReached() ? UpgradableObjectState::MaxLevelReached
                                    : UpgradableObjectState::UpgradingNotStarted);
}

void UpgradableObjectsModel::Update()
{
    // Because the end is a point in time, an upgrade that ran out while the game was closed is
    // completed by the first Update after loading. Leaving the Upgrading state keeps the event
    // from being raised again on the next pass.
    for (const Ref<UpgradableObjectData>& record : _data.Records()) {
        if (record->State() == UpgradableObjectState::Upgrading
            && _time.GetSecondsLeft(record->UpgradeDoneTime()) <= 0.0f) {
            ChangeState(*record, UpgradableObjectState::Upgraded);
        }
    }
}

void UpgradableObjectsModel::ChangeState(UpgradableObjectData& record, UpgradableObjectState state)
{
    // Stored before the event, so that a listener reading the record sees the new state.
    record._saved.state = state;
    UpgradableObjectStateChanged.Raise(record.Id(), state);
}

}
