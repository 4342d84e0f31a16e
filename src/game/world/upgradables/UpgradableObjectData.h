/*
 * Holds the progress of a single object as a saved part and a part derived from its settings.
 * Callers get read access only; the two friend classes load, save and change the record, so each
 * change of state can be announced by the model.
 */
#pragma once

#include "game/world/upgradables/UpgradableObjectsSettings.h"

namespace Dustreach::Gameplay {

// Upgrade leads from the first state to Upgrading, the elapsed time to Upgraded, and the
// confirmation back to the first or on to MaxLevelReached. MaxLevelReached is also the upper bound
// when a save is read, so it has to stay last.
ENGINE_ENUM(UpgradableObjectState, UpgradingNotStarted, Upgrading, Upgraded, MaxLevelReached);

/// The saved form of one object.
struct UpgradableObjectSerializable {
    ItemAmounts appliedItems;
    // Stays in place after the upgrade ends, so the state, not this time, tells whether one is
    // running.
    std::int64_t upgradeDoneTime = 0;
    int level = 0;
    UpgradableObjectState state = UpgradableObjectState::UpgradingNotStarted;

    void Describe(Fields& fields);
};

/// How far one object's repair has come. Only `UpgradableObjectsModel` changes it.
class UpgradableObjectData final : public Object {
public:
    explicit UpgradableObjectData(const UpgradableObjectSettings& settings)
        : _settings(settings)
    {
    }

    [[nodiscard]] UpgradableObjectId Id() const { return _settings.id; }
    [[nodiscard]] std::string Name() const { return (_settings.addArticleToName ? "THE " : "") + _settings.name; }
    [[nodiscard]] Asset<Sprite> Icon() const { return _settings.icon.Get(); }
    [[nodiscard]] const UpgradableObjectSettings& Settings() const { return _settings; }
    [[nodiscard]] int Level() const { return _saved.level; }
    // With upgrades from levels 0 and 1, MaxLevel is 2 and this is true from level 2 on. An object
    // without upgrades is at its maximum from level 0.
    [[nodiscard]] bool IsMaxLevelReached() const { return Level() >= _settings.MaxLevel(); }
    [[nodiscard]] UpgradableObjectState State() const { return _saved.state; }
    /// Unix seconds.
    [[nodiscard]] std::int64_t UpgradeDoneTime() const { return _saved.upgradeDoneTime; }
    [[nodiscard]] float UpgradingDuration() const { return _upgradingDuration; }

    /// For the next upgrade; at the last level, those of the last one.
    [[nodiscard]] const ItemAmounts& RequiredItems() const { return _requiredItems; }
    [[nodiscard]] int GetItemsRequirement(ItemId id) const { return AmountOf(_requiredItems, id); }
    [[nodiscard]] int GetAppliedItemsCount(ItemId id) const { return AmountOf(_saved.appliedItems, id); }
    [[nodiscard]] bool AreAllRequiredItemsApplied() const;

private:
    friend class UpgradableObjectsModel;
    friend class UpgradableObjectsModelData;

    void Restore(UpgradableObjectSerializable saved);
    void SetLevel(int level);

    // Held by reference, so the settings have to outlive the record.
    const UpgradableObjectSettings& _settings;
    UpgradableObjectSerializable _saved;
    ItemAmounts _requiredItems;
    float _upgradingDuration = 0.0f;
};

}
