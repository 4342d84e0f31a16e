#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/items/equipment/CombatStat.h"
#include "game/items/equipment/EquipmentSlot.h"
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {

/// The designers' definition of one item. Its category follows from the catalogue list that it is in.
struct ItemSettings {
    virtual ~ItemSettings() = default;

    ItemId id = ItemId::Undefined;
    ItemCategory category = ItemCategory::Undefined;
    std::string nameSingular;
    /// The singular, unless content gives another.
    std::string namePlural;
    LazyAsset<Sprite> icon;
    /// Whether a drop of it flies to the HUD.
    bool fliesToInventory = true;
    Vec2 flyingIconSize{110.0f};
    Vec3 droppedItemScale{0.2f};
    // The designers' default lies far above 1 in every channel, so an item without a colour of its own flashes white.
    Color effectColor{224.0f, 215.0f, 193.0f, 1.0f};

    void Describe(Fields& fields);
    void AfterRead();
};

struct ResourceSettings : ItemSettings {};
struct ClothSettings final : ResourceSettings {};
struct UniqueResourceSettings final : ResourceSettings {};
struct KeySettings final : ItemSettings {};
struct StoryItemSettings final : ItemSettings {};
struct TokenSettings final : ItemSettings {};

struct CurrencySettings final : ItemSettings {
    /// Comes back with real time.
    bool isRenewable = false;

    void Describe(Fields& fields);
};

/// What upgrading the pieces of one slot is paid with.
struct DraftSettings final : ItemSettings {
    EquipmentSlot equipmentSlot = EquipmentSlot::Unset;

    void Describe(Fields& fields);
};

/// Stands in for a piece of its slot and rarity in a merge.
struct EquipmentMaterialSettings final : ItemSettings {
    EquipmentSlot slot = EquipmentSlot::Unset;
    Rarity rarity = Rarity::Common;

    void Describe(Fields& fields);
};

struct EquipmentSettings : ItemSettings {
    EquipmentSlot equipmentSlot = EquipmentSlot::Unset;
    /// One for each of `CombatStatsSettings::PerkRarities`.
    std::vector<EquipmentPerk> perks;

    void Describe(Fields& fields);
};

/// What the character wears in one slot.
struct CharacterOutfitAssets {
    /// The name of a model that is skinned to the human rig, and brings its own materials.
    std::string model;

    void Describe(Fields& fields) { fields.Add("model", model); }
    bool operator==(const CharacterOutfitAssets&) const = default;
};

struct OutfitSettings final : EquipmentSettings {
    CharacterOutfitAssets assets;

    void Describe(Fields& fields);
};

ENGINE_ENUM(GunDamage, Default);

struct GunSettings final : EquipmentSettings {
    LazyAsset<Template> view;
    /// Seconds between two shots.
    float cooldown = 0.0f;
    float range = 0.0f;
    float knockbackForce = 0.0f;
    std::map<GunDamage, float> damage;

    void Describe(Fields& fields);
    [[nodiscard]] float GetDamage(GunDamage type) const;
};

ENGINE_ENUM(GatheringToolType, Undefined, Main, Flamethrower);
ENGINE_ENUM(GatheringDamage, Regular, Strong, UltraStrong);

struct GatheringToolItemSettings : ItemSettings {
    GatheringToolType type = GatheringToolType::Main;
    LazyAsset<Template> view;
    std::map<GatheringDamage, float> damage;
    int level = 0;
    ItemAmounts itemsToSpendPerHit;

    void Describe(Fields& fields);
    [[nodiscard]] float GetDamage(GatheringDamage kind) const;
};

struct FlamethrowerItemSettings final : GatheringToolItemSettings {
    FlamethrowerItemSettings() { type = GatheringToolType::Flamethrower; }
};

}
