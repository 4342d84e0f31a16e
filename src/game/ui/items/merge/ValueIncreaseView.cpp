#include "game/ui/items/merge/ValueIncreaseView.h"

#include "engine/widgets/Text.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/equipment/Equipment.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

namespace {

ValueIncreaseViewModel Compare(
    std::string name, int RarityBalance::*value, const IEquipment& piece, const SettingsModel& settings)
{
    const EquipmentBalanceSettings& balance = settings.Local().EquipmentBalance();
    const auto valueAt = [&](RarityGrade rarityGrade) {
        const RarityBalance* row = balance.GetBalance(rarityGrade);
        return row ? row->*value : 0;
    };
    return {std::move(name), valueAt(piece.GetRarityGrade()), valueAt(balance.GetNextRarity(piece.GetRarityGrade()))};
}

}

ValueIncreaseViewModel ValueIncreaseViewModel::OfMaxLevel(const IEquipment& piece, const SettingsModel& settings)
{
    return Compare("Max level", &RarityBalance::maxLevel, piece, settings);
}

ValueIncreaseViewModel ValueIncreaseViewModel::OfStat(const IEquipment& piece, const SettingsModel& settings)
{
    const bool isAttack = piece.IsAtkEquipment();
    const auto* stat = settings.Local().CombatStats().GetCombatStat(isAttack ? CombatStat::Attack : CombatStat::Hp);
    return Compare(stat ? stat->label : "", isAttack ? &RarityBalance::atk : &RarityBalance::hp, piece, settings);
}

void ValueIncreaseView::Describe(Fields& fields)
{
    fields.Add("name", _name);
    fields.Add("before", _before);
    fields.Add("after", _after);
}

void ValueIncreaseView::Init(const ValueIncreaseViewModel& viewModel)
{
    Host().SetActive(!viewModel.valueName.empty());
    _name->SetText(viewModel.valueName);
    _before->SetText(fmt::to_string(viewModel.before));
    _after->SetText(fmt::to_string(viewModel.after));
}

}
