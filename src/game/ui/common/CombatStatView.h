/*
 * Pairs a view model for one combat stat with the component that draws it. The number is a
 * reactive property the view subscribes to, while the label and icon are plain values it reads
 * once when it is bound.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/items/equipment/CombatStat.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

class CombatStatViewModel final : public ViewModel {
public:
    // With `autoUpdate` off the number stays as it was at construction; with it on, it is read
    // again whenever the equipment reports changed stats.
    CombatStatViewModel(CombatStat stat, InventoryModel& inventory, const SettingsModel& settings, bool autoUpdate);

    [[nodiscard]] const IReactiveProperty<std::string>& StatValue() const { return _statValue; }
    [[nodiscard]] const std::string& Label() const { return _label; }
    [[nodiscard]] const Asset<Sprite>& Icon() const { return _icon; }

private:
    ReactiveProperty<std::string> _statValue;
    std::string _label;
    Asset<Sprite> _icon;
};

/// ui/items/combat-stat: one of the character's fighting numbers, with its name and symbol.
class CombatStatView final : public Component {
public:
    void Describe(Fields& fields) override;

    // The observer, such as the window around this view, holds the subscription.
    void Init(Ref<CombatStatViewModel> viewModel, IReactivePropertyObserver& observer);
    void SetValue(const std::string& text);
    void SetValueColor(Color color);

private:
    Handle<Text> _valueText;
    Handle<Text> _typeText;
    Handle<Image> _icon;
    Ref<CombatStatViewModel> _viewModel;
};

}
