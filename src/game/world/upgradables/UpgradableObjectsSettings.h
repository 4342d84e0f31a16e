#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/world/upgradables/UpgradableObjectId.h"

namespace Dustreach {

struct ObjectUpgradeSettings {
    /// The level that the upgrade starts from.
    int level = 0;
    /// Seconds of real time.
    float duration = 0.0f;
    ItemAmounts requiredItems;

    void Describe(Fields& fields);
};

struct UpgradableObjectSettings {
    Gameplay::UpgradableObjectId id{};
    std::string name;
    bool addArticleToName = true;
    LazyAsset<Sprite> icon;
    std::vector<ObjectUpgradeSettings> upgrades;

    void Describe(Fields& fields);
    void AfterRead() const;
    /// A level below the last that has none borrows the first. Null, with an error in the log, beyond the last.
    [[nodiscard]] const ObjectUpgradeSettings* GetUpgradeSettingsForLevel(int level) const;
    /// The level that its last upgrade leads to.
    [[nodiscard]] int MaxLevel() const;
};

class UpgradableObjectsSettings {
public:
    void Describe(Fields& fields);
    void AfterRead() const;

    /// Null, with an error in the log, when there are none.
    [[nodiscard]] const UpgradableObjectSettings* Get(Gameplay::UpgradableObjectId id) const;
    [[nodiscard]] const std::vector<UpgradableObjectSettings>& All() const { return _upgradableObjects; }

private:
    std::vector<UpgradableObjectSettings> _upgradableObjects;
};

}
