#pragma once

#include "framework/Series.h"
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {

class IEquipment;

/// The price of one level.
struct EquipmentUpgrade {
    int coins = 0;
    int drafts = 0;
};

struct MergeRecipe {
    /// What the selected piece is, and what it becomes.
    RarityGrade initial;
    RarityGrade result;
    RarityGrade ingredientRarity;
    int ingredientCount = 0;
    /// Ingredients must have the selected piece's id, which rules out materials.
    bool hasToBeSameItem = false;

    void Describe(Fields& fields);
};

class EquipmentUpgradeSettings {
public:
    void Describe(Fields& fields);

    /// The price of going from level `index + 1` to the next. Beyond the table it is the last price.
    [[nodiscard]] EquipmentUpgrade GetRequirementForUpgrade(int index) const;
    /// Null, with an error in the log, when there is none.
    [[nodiscard]] const MergeRecipe* GetRecipeForRarity(RarityGrade rarityGrade) const;
    [[nodiscard]] const MergeRecipe* GetRecipeForItem(const IEquipment& piece) const;
    [[nodiscard]] const std::vector<MergeRecipe>& Recipes() const { return _recipes; }

private:
    struct Levels {
        int count = 1;
        Series coins;
        Series drafts;

        void Describe(Fields& fields);
    };

    Levels _levels;
    std::vector<MergeRecipe> _recipes;
};

}
