#pragma once

#include "game/items/equipment/Equipment.h"
#include "game/items/equipment/EquipmentUpgradeSettings.h"

namespace Dustreach {

class InventoryModel;
class SettingsModel;

/// One merge in the making: a selected piece, its recipe and the ingredients gathered so far.
class EquipmentMerger final : public Object {
public:
    static constexpr std::array AutoMergeRarities{Rarity::Common, Rarity::Uncommon, Rarity::Rare};
    static constexpr std::array NormalMergeRarities{Rarity::Epic, Rarity::Legendary};

    EquipmentMerger(InventoryModel& inventory, const SettingsModel& settings);

    Event<> MergeStatusChanged;

    [[nodiscard]] const Ref<IEquipment>& SelectedItem() const { return _selected; }
    /// Null without a selection, and for a piece that can't get any rarer.
    [[nodiscard]] const MergeRecipe* Recipe() const { return _recipe; }
    /// A material is listed once for each unit.
    [[nodiscard]] const std::vector<Ref<IEquipmentMaterial>>& Ingredients() const { return _ingredients; }
    [[nodiscard]] const MergeRecipe* GetMergeRecipe(const IEquipment& piece) const;

    /// Keeps the ingredients.
    void SetSelectedItem(Ref<IEquipment> piece);
    void Reset();
    /// Does nothing once the recipe is full. The caller asks `CanUseInMerge`.
    void AddIngredient(Ref<IEquipmentMaterial> material);
    void RemoveIngredient(Ref<IEquipmentMaterial> material);
    [[nodiscard]] bool CanUseInMerge(const IEquipmentMaterial& material) const;
    [[nodiscard]] bool IsReadyForMerge() const;

    /// Adds the pieces that fit, in order; true once the recipe is full.
    bool AddItemsToMergeUntilReady(const EquipmentList& pieces);
    /// The same, but takes the inventory's materials first.
    bool IsMergePossible(const EquipmentList& pieces);
    /// Both try one merge after another on this merger, so ask one that nothing else uses.
    bool IsAutoMergeAvailable();
    bool IsAnyMergeAvailable();

    /// Consumes the ingredients, refunds their levels and returns the rarer piece; empty when the merge is refused.
    /// A reported merge refreshes the lists, and puts the piece on if an ingredient was worn.
    Ref<IEquipment> FinalizeMerge(bool reportMerge);

private:
    bool TryFillWith(const Ref<IEquipmentMaterial>& material);
    bool IsAnyReady(std::span<const Rarity> rarities, bool (EquipmentMerger::*fill)(const EquipmentList&));
    [[nodiscard]] bool AreIngredientsUsable() const;
    /// The ingredient that was being worn, if any.
    Ref<IEquipment> ConsumeIngredients();

    InventoryModel& _inventory;
    const SettingsModel& _settings;
    Ref<IEquipment> _selected;
    const MergeRecipe* _recipe = nullptr;
    std::vector<Ref<IEquipmentMaterial>> _ingredients;
};

}
