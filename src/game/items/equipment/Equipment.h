#pragma once

#include "game/items/Item.h"

namespace Dustreach {

/// What a merge can consume: a piece, or a unit of a material.
class IEquipmentMaterial : public virtual IItem {
public:
    [[nodiscard]] virtual RarityGrade GetRarityGrade() const = 0;
    [[nodiscard]] virtual EquipmentSlot Slot() const = 0;
};

class EquipmentMaterial final : public Item, public IEquipmentMaterial {
public:
    EquipmentMaterial(const EquipmentMaterialSettings& settings, ItemCounters counters)
        : Item(settings, counters)
    {
    }

    [[nodiscard]] RarityGrade GetRarityGrade() const override
    {
        return {SettingsAs<EquipmentMaterialSettings>().rarity};
    }
    [[nodiscard]] EquipmentSlot Slot() const override { return SettingsAs<EquipmentMaterialSettings>().slot; }
};

/// One piece of clothing or one gun. The player may hold several of one id; the GUID tells them apart.
class IEquipment : public IEquipmentMaterial {
public:
    [[nodiscard]] virtual const std::string& Guid() const = 0;
    /// From 1.
    [[nodiscard]] virtual int Level() const = 0;
    /// Hats and weapons add attack, the rest life.
    [[nodiscard]] virtual bool IsAtkEquipment() const = 0;
    [[nodiscard]] virtual const std::vector<EquipmentPerk>& Perks() const = 0;
};

using EquipmentList = std::vector<Ref<IEquipment>>;

/// What sets one piece apart from the others of its id.
struct EquipmentState {
    std::string guid;
    RarityGrade rarityGrade;
    int level = 1;
    bool isNew = false;
};

class Equipment : public Item, public IEquipment {
public:
    Equipment(const EquipmentSettings& settings, EquipmentState state);

    [[nodiscard]] const std::string& Guid() const final { return _guid; }
    [[nodiscard]] int Level() const final { return _level; }
    [[nodiscard]] bool IsAtkEquipment() const final;
    [[nodiscard]] const std::vector<EquipmentPerk>& Perks() const final
    {
        return SettingsAs<EquipmentSettings>().perks;
    }
    [[nodiscard]] RarityGrade GetRarityGrade() const final { return _rarityGrade; }
    [[nodiscard]] EquipmentSlot Slot() const final { return SettingsAs<EquipmentSettings>().equipmentSlot; }
    [[nodiscard]] std::string ToString() const;

    // Only the equipment manager calls these.
    void LevelUp() { ++_level; }
    void SetLevel(int level) { _level = level; }
    void SetRarity(RarityGrade rarityGrade) { _rarityGrade = rarityGrade; }

private:
    std::string _guid;
    RarityGrade _rarityGrade;
    int _level;
};

class Outfit final : public Equipment {
public:
    Outfit(const OutfitSettings& settings, EquipmentState state)
        : Equipment(settings, std::move(state))
    {
    }

    [[nodiscard]] const CharacterOutfitAssets& Assets() const { return SettingsAs<OutfitSettings>().assets; }
};

}
