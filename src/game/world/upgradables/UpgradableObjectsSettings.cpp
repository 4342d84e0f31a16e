/*
 * Reads the upgrades of all upgradable objects and answers which one applies at a given level.
 * After reading, gaps in the levels and repeated ids are logged but not removed; the lookups cope
 * with them by borrowing the first upgrade or returning the first match.
 */
#include "game/world/upgradables/UpgradableObjectsSettings.h"

namespace Dustreach {

void ObjectUpgradeSettings::Describe(Fields& fields)
{
    fields.Optional("level", level).AtLeast(0);
    fields.Optional("duration", duration).AtLeast(0.0);
    fields.Optional("requiredItems", requiredItems);
}

void UpgradableObjectSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("name", name);
    fields.Optional("addArticleToName", addArticleToName);
    fields.Add("icon", icon);
    fields.Add("upgrades", upgrades);
}

void UpgradableObjectSettings::AfterRead() const
{
    // The highest level needs no check, as MaxLevel is taken from its own entry. With upgrades for
    // 0 and 2, MaxLevel is 3, levels 0 and 1 are checked, and 1 is logged.
    for (int level = 0; level + 1 < MaxLevel(); ++level) {
        if (std::ranges::find(upgrades, level, &ObjectUpgradeSettings::level) == upgrades.end()) {
            OrvoLogger::LogError("There is no upgrade settings for object {} of level {}", id, level);
        }
    }
}

const ObjectUpgradeSettings* UpgradableObjectSettings::GetUpgradeSettingsForLevel(int level) const
{
    const auto found = std::ranges::find(upgrades, level, &ObjectUpgradeSettings::level);
    if (found != upgrades.end()) {
        return &*found;
    }
    // A gap below the last upgrade borrows the first, so that every level short of the last can be upgraded.
    if (level >= 0 && level + 1 < MaxLevel()) {
        // The list cannot be empty here, since MaxLevel would then be 0. The first means first in
        // the settings, not the one with the lowest level.
        return &upgrades.front();
    }
    OrvoLogger::LogError("Upgrade setting not found for object {} of level {}.", id, level);
    return nullptr;
}

int UpgradableObjectSettings::MaxLevel() const
{
    return upgrades.empty() ? 0 : std::ranges::max_element(upgrades, {}, &ObjectUpgradeSettings::level)->level + 1;
}

void UpgradableObjectsSettings::Describe(Fields& fields)
{
    fields.Add("upgradableObjects", _upgradableObjects);
}

void UpgradableObjectsSettings::AfterRead() const
{
    for (const UpgradableObjectSettings& object : _upgradableObjects) {
        // Get returns the first object with the id, so a different address means that an earlier
        // entry has the same one.
        if (Get(object.id) != &object) {
            OrvoLogger::LogError("Duplicated id {} of upgradable object in settings!", object.id);
        }
    }
}

const UpgradableObjectSettings* UpgradableObjectsSettings::Get(Gameplay::UpgradableObjectId id) const
{
    const auto found = std::ranges::find(_upgradableObjects, id, &UpgradableObjectSettings::id);
    if (found == _upgradableObjects.end()) {
        OrvoLogger::LogError("Upgradable object with id {} not found in the settings!", id);
        return nullptr;
    }
    return &*found;
}

}
