/*
 * Turns a piece and its neighbouring rarity-grade into a name and two numbers as text. The derived
 * model feeds the same Refresh with the merger's selected piece whenever the merge status changes.
 */
#include "game/ui/items/merge/ValueIncreaseViewModel.h"

#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/equipment/Equipment.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/items/equipment/EquipmentMerger.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

ValueIncreaseViewModel::ValueIncreaseViewModel(
    const SettingsModel& settings, const IEquipment* piece, bool showNext, ValueIncreaseKind kind)
    : _settings(settings)
    , _showNext(showNext)
    , _kind(kind)
{
    Refresh(piece);
}

void ValueIncreaseViewModel::Refresh(const IEquipment* piece)
{
    if (!piece) {
        _valueName.SetValue("");
        return;
    }
    const EquipmentBalanceSettings& balance = _settings.Local().EquipmentBalance();
    const RarityGrade own = piece->GetRarityGrade();
    // For an Epic piece, showNext compares Epic with the grade after it; without showNext, the
    // grade before it is compared with Epic.
    const RarityBalance* before = balance.GetBalance(_showNext ? own : balance.GetPreviousRarity(own));
    const RarityBalance* after = balance.GetBalance(_showNext ? balance.GetNextRarity(own) : own);
    // Both numbers are read through this one member pointer, so they always come from the same
    // column of the balance.
    int RarityBalance::*value = &RarityBalance::maxLevel;
    if (_kind == ValueIncreaseKind::Level) {
        _valueName.SetValue(std::string(MaxLevel));
    } else {
        const bool isAttack = piece->IsAtkEquipment();
        const auto* stat =
            _settings.Local().CombatStats().GetCombatStat(isAttack ? CombatStat::Attack : CombatStat::Hp);
        // A stat without settings gives an empty name, which hides the row although its numbers
        // are still set.
        _valueName.SetValue(stat ? stat->label : "");
        value = isAttack ? &RarityBalance::atk : &RarityBalance::hp;
    }
    // A rarity-grade without a balance row is a mistake in the settings, which their checks report.
    _beforeStr.SetValue(fmt::to_string(before ? before->*value : 0));
    _afterStr.SetValue(fmt::to_string(after ? after->*value : 0));
}

// The base is built before _merger, so the selected piece is read before the parameter is moved
// from. From then on only the member may be used.
MergeValueIncreaseModel::MergeValueIncreaseModel(
    Ref<EquipmentMerger> merger, const SettingsModel& settings, bool showNext, ValueIncreaseKind kind)
    : ValueIncreaseViewModel(settings, merger->SelectedItem().Get(), showNext, kind)
    , _merger(std::move(merger))
{
    _merger->MergeStatusChanged.Subscribe(this, [this] { Refresh(_merger->SelectedItem().Get()); });
}

}
