/*
 * Names the content fields of the item definitions in layers: each kind first describes its base
 * and then adds what is its own, with outfits and guns passing through the equipment layer.
 * Looking up damage is shared between guns and gathering tools.
 */
#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {

namespace {

// A template, because the two damage tables have different enums as keys.
template <class Kind>
float DamageOfKind(const std::map<Kind, float>& damage, Kind kind)
{
    const auto found = damage.find(kind);
    if (found == damage.end()) {
        OrvoLogger::LogError("Damage value for type {} not found in settings.", kind);
        // A kind that is not listed does no damage, and the game goes on.
        return 0.0f;
    }
    return found->second;
}

}

void ItemSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("nameSingular", nameSingular);
    fields.Optional("namePlural", namePlural);
    fields.Add("icon", icon);
    fields.Optional("fliesToInventory", fliesToInventory);
    fields.Optional("flyingIconSize", flyingIconSize);
    fields.Optional("droppedItemScale", droppedItemScale);
    fields.Optional("effectColor", effectColor);
}

void ItemSettings::AfterRead()
{
    // This has to wait until both names are read. An item with only the singular "Nail" gets
    // "Nail" as its plural too.
    if (namePlural.empty()) {
        namePlural = nameSingular;
    }
}

void CurrencySettings::Describe(Fields& fields)
{
    // The base is not described by itself; without this call the id, names and icon would not be
    // among the fields.
    ItemSettings::Describe(fields);
    fields.Optional("isRenewable", isRenewable);
}

void DraftSettings::Describe(Fields& fields)
{
    ItemSettings::Describe(fields);
    fields.Add("equipmentSlot", equipmentSlot);
}

void EquipmentMaterialSettings::Describe(Fields& fields)
{
    ItemSettings::Describe(fields);
    fields.Add("slot", slot);
    fields.Add("rarity", rarity);
}

void EquipmentSettings::Describe(Fields& fields)
{
    ItemSettings::Describe(fields);
    fields.Add("equipmentSlot", equipmentSlot);
    fields.Add("perks", perks);
}

void OutfitSettings::Describe(Fields& fields)
{
    // This already includes the fields of `ItemSettings`, so calling that as well would add them
    // twice.
    EquipmentSettings::Describe(fields);
    fields.Add("assets", assets);
}

void GunSettings::Describe(Fields& fields)
{
    EquipmentSettings::Describe(fields);
    fields.Add("view", view);
    // Cooldown and range may be 0 but not negative; the knockback and damage below carry no such
    // limit.
    fields.Add("cooldown", cooldown).AtLeast(0.0);
    fields.Add("range", range).AtLeast(0.0);
    fields.Add("knockbackForce", knockbackForce);
    fields.Add("damage", damage);
}

float GunSettings::GetDamage(GunDamage type) const
{
    return DamageOfKind(damage, type);
}

void GatheringToolItemSettings::Describe(Fields& fields)
{
    ItemSettings::Describe(fields);
    fields.Add("view", view);
    // The tiers of `GatheringToolLadder` have a `Describe` of their own without id and level,
    // since `Expand` fills in both.
    fields.Add("level", level);
    fields.Add("damage", damage);
    fields.Optional("itemsToSpendPerHit", itemsToSpendPerHit);
}

float GatheringToolItemSettings::GetDamage(GatheringDamage kind) const
{
    return DamageOfKind(damage, kind);
}

}
