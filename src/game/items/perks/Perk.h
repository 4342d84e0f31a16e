/*
 * Holds a perk's place, price and effect together with the settings it is shown from, and the
 * running total of a stat. A perk doesn't know whether it is unlocked: callers pass in the last
 * unlocked level of its tier, and the perk compares its own level with it.
 */
#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/items/perks/PerksSettings.h"

namespace Dustreach {

/// One node of the perk tree.
class Perk final : public Object {
public:
    struct Terms {
        PerkTierType tier;
        int level;
        ItemTypeAmountPair price;
        float statValueDelta;
    };

    Perk(const PerkSettings& settings, const PerkStatSettings& texts, Terms terms)
        : _settings(settings)
        , _texts(texts)
        , _terms(terms)
    {
    }

    [[nodiscard]] PerkTierType Tier() const { return _terms.tier; }
    /// Its row of the tree, from 0.
    [[nodiscard]] int Level() const { return _terms.level; }
    [[nodiscard]] ItemTypeAmountPair Price() const { return _terms.price; }
    [[nodiscard]] PerkStatType StatType() const { return _settings.stat; }
    [[nodiscard]] float StatValueDelta() const { return _terms.statValueDelta; }
    [[nodiscard]] const std::string& Name() const { return _texts.name; }
    [[nodiscard]] const std::string& Description() const { return _texts.description; }

    // With -1, for a tier that has nothing unlocked, even level 0 is locked; with 3, levels 0 to 3
    // are unlocked.
    [[nodiscard]] bool IsUnlocked(int unlockedLevelOfTier) const { return unlockedLevelOfTier >= Level(); }
    [[nodiscard]] Asset<Sprite> GetSprite(int unlockedLevelOfTier) const
    {
        return (IsUnlocked(unlockedLevelOfTier) ? _settings.unlockedSprite : _settings.lockedSprite).Get();
    }

private:
    // These two refer to the settings, which must outlive the perk.
    const PerkSettings& _settings;
    const PerkStatSettings& _texts;
    Terms _terms;
};

/// The perks of one row of the tree.
using PerkLevel = std::map<PerkTierType, Ref<Perk>>;

/// What the unlocked perks of one stat add up to, as a fraction.
class PerkStat {
public:
    explicit PerkStat(PerkStatType type)
        : _type(type)
    {
    }

    [[nodiscard]] PerkStatType Type() const { return _type; }
    [[nodiscard]] float Value() const { return _value; }
    // Only ever adds, so a recount must start from a fresh PerkStat.
    void IncreaseValue(float delta) { _value += delta; }

private:
    PerkStatType _type;
    float _value = 0.0f;
};

}
