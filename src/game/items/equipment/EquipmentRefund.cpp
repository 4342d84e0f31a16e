/*
 * Works out what a piece's levels and grades cost and puts it back into the inventory while the
 * piece is reset. No record of payments is read: the amounts follow from the piece's present state
 * and the current price and recipe tables. Both actions therefore refund first and reset second.
 */
#include "game/items/equipment/EquipmentRefund.h"

#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

EquipmentRefund::EquipmentRefund(Ref<IEquipment> piece, const SettingsModel& settings, InventoryModel& inventory)
    : _piece(std::move(piece))
    , _settings(settings)
    , _inventory(inventory)
{
}

ItemAmounts EquipmentRefund::GetLevelDownRefund(const IEquipment& piece) const
{
    EquipmentUpgrade paid;
    // Adds up the rows that were climbed: level 4 has paid rows 0, 1 and 2. At level 1 the loop
    // doesn't run and the refund is empty.
    for (int row = 0; row < piece.Level() - 1; ++row) {
        const EquipmentUpgrade price = _settings.Local().EquipmentBalance().Upgrades().GetRequirementForUpgrade(row);
        paid.coins += price.coins;
        paid.drafts += price.drafts;
    }

    ItemAmounts refund;
    if (paid.coins > 0) {
        refund.push_back({ItemId::Coins, paid.coins});
    }
    const std::vector<DraftSettings>& drafts = _settings.Local().Items().Drafts();
    const auto draft = std::ranges::find(drafts, piece.Slot(), &DraftSettings::equipmentSlot);
    // Drafts belong to a slot. If none is set up for this one, only the coins come back.
    if (paid.drafts > 0 && draft != drafts.end()) {
        refund.push_back({draft->id, paid.drafts});
    }
    return refund;
}

ItemAmounts EquipmentRefund::GetDowngradeRefund(const IEquipment& piece) const
{
    const auto [rarity, grade] = piece.GetRarityGrade();
    if (grade == Grade::GradeI) {
        return {};
    }

    int consumed = 0;
    for (const MergeRecipe& recipe : _settings.Local().EquipmentBalance().Upgrades().Recipes()) {
        if (recipe.initial.rarity == rarity && recipe.initial.grade < grade) {
            consumed += recipe.ingredientCount;
        }
    }

    ItemAmounts refund;
    for (const EquipmentMaterialSettings& material : _settings.Local().Items().Materials()) {
        // Ingredients come back as materials of the piece's rarity and slot, even if pieces were
        // used.
        if (material.rarity == rarity && material.slot == piece.Slot()) {
            refund.push_back({material.id, consumed});
        }
    }
    for (const auto& [id, amount] : GetLevelDownRefund(piece)) {
        AddAmount(refund, id, amount);
    }
    return refund;
}

void EquipmentRefund::LevelDown()
{
    // The stored piece decides, so that one which a merge or a restored save has replaced is not paid for again.
    EquipmentManager& equipment = _inventory.GetEquipmentManager();
    if (const Ref<IEquipment> stored = equipment.GetItem(_piece->Guid())) {
        // Must precede the reset, since the refund is read from the level.
        _inventory.AddAll(GetLevelDownRefund(*stored), ResourceMovementSource::EquipmentLevelDown);
        equipment.LevelDown(*stored);
    }
}

void EquipmentRefund::Downgrade()
{
    EquipmentManager& equipment = _inventory.GetEquipmentManager();
    if (const Ref<IEquipment> stored = equipment.GetItem(_piece->Guid())) {
        // Grade and level are both still needed here; the next call resets them.
        _inventory.AddAll(GetDowngradeRefund(*stored), ResourceMovementSource::EquipmentDowngrade);
        equipment.Downgrade(*stored);
    }
}

}
