/*
 * Fills a small view with one combat stat: its number, its label and its icon. The view model
 * looks the texts up and works out the number, and the view copies them into its widgets. Only the
 * number can change after binding, through a reactive property.
 */
#include "game/ui/common/CombatStatView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/equipment/EquipmentManager.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

CombatStatViewModel::CombatStatViewModel(
    CombatStat stat, InventoryModel& inventory, const SettingsModel& settings, bool autoUpdate)
{
    // A stat without settings keeps an empty label and no icon, but still gets its number.
    if (const CombatStatSettings* look = settings.Local().CombatStats().GetCombatStat(stat)) {
        _label = look->label;
        _icon = look->icon.Get();
    }
    EquipmentManager& equipment = inventory.GetEquipmentManager();
    const auto update = [this, stat, &equipment] {
        _statValue.SetValue(fmt::to_string(equipment.GetCombatStatValue(stat)));
    };
    // Run once in any case, so that the number is there even without `autoUpdate`.
    update();
    if (autoUpdate) {
        equipment.StatsChanged.Subscribe(this, update);
    }
}

void CombatStatView::Describe(Fields& fields)
{
    fields.Add("valueText", _valueText);
    fields.Add("typeText", _typeText);
    fields.Add("icon", _icon);
}

void CombatStatView::Init(Ref<CombatStatViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Binding comes first: `viewModel` is moved from here, so the lines below read `_viewModel`.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->StatValue(), this, &CombatStatView::SetValue);
    _icon->SetSprite(_viewModel->Icon());
    _typeText->SetText(_viewModel->Label());
}

void CombatStatView::SetValue(const std::string& text)
{
    _valueText->SetText(text);
}

void CombatStatView::SetValueColor(Color color)
{
    _valueText->SetColor(color);
}

}
