/*
 * Keeps one object's repair record in step with its level. The saved part is read and written
 * through Describe, while the requirements and duration of the next upgrade are rebuilt from the
 * settings by SetLevel, which Restore also calls after a load.
 */
#include "game/world/upgradables/UpgradableObjectData.h"

namespace Dustreach::Gameplay {

void UpgradableObjectSerializable::Describe(Fields& fields)
{
    fields.Optional("_collection", appliedItems);
    fields.Optional("_upgradeDoneTime", upgradeDoneTime);
    fields.Optional("_level", level).AtLeast(0);
    fields.Optional("_upgradableObjectState", state)
        .AtLeast(0)
        .AtMost(static_cast<int>(UpgradableObjectState::MaxLevelReached));
}

bool UpgradableObjectData::AreAllRequiredItemsApplied() const
{
    // An upgrade without required items passes at once, because all_of is true for an empty list.
    // A surplus passes too.
    return std::ranges::all_of(
        _requiredItems, [this](const auto& item) { return GetAppliedItemsCount(item.id) >= item.amount; });
}

void UpgradableObjectData::Restore(UpgradableObjectSerializable saved)
{
    _saved = std::move(saved);
    SetLevel(_saved.level);
}

void UpgradableObjectData::SetLevel(int level)
{
    _saved.level = level;
    if (IsMaxLevelReached()) {
        return;
    }
    _upgradingDuration = 0.0f;
    _requiredItems.clear();
    if (const ObjectUpgradeSettings* upgrade = _settings.GetUpgradeSettingsForLevel(level)) {
        _upgradingDuration = upgrade->duration;
        for (const auto& [id, amount] : upgrade->requiredItems) {
            AddAmount(_requiredItems, id, amount);
        }
    }
}

}
