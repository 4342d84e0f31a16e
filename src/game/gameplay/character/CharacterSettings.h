#pragma once

#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {

struct CharacterSettings {
    /// Metres a second.
    float movementSpeed = 4.0f;
    /// The share of a turn, and of a change of speed, that is made up in a second.
    float rotationSpeed = 20.0f;
    float acceleration = 10.0f;
    std::map<EquipmentSlot, CharacterOutfitAssets> defaultOutfit;

    void Describe(Fields& fields)
    {
        fields.Optional("movementSpeed", movementSpeed).AtLeast(0.0);
        fields.Optional("rotationSpeed", rotationSpeed).AtLeast(0.0);
        fields.Optional("acceleration", acceleration).AtLeast(0.0);
        fields.Optional("defaultOutfit", defaultOutfit);
    }

    /// What is worn while the slot is empty; null for nothing.
    [[nodiscard]] const CharacterOutfitAssets* GetDefaultOutfit(EquipmentSlot slot) const
    {
        const auto found = defaultOutfit.find(slot);
        return found == defaultOutfit.end() ? nullptr : &found->second;
    }
};

}
