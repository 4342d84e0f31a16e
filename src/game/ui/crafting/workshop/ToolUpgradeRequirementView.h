/*
 * Declares one price row as a view model and its component. Text and colour are reactive because
 * ownership can change while the window is open; the icon is a plain value, since the required
 * item is fixed. Update is the one place that writes the reactive pair, so the two are refreshed
 * together.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/ui/crafting/parts/CraftItemView.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// One price of a tool upgrade: the count alone, green as soon as that much is owned.
class ToolUpgradeRequirementViewModel final : public ViewModel {
public:
    // Taken from CountColors, so a change of colour there reaches these rows too.
    static inline const Color NotEnoughColor = CountColors::NotEnough;
    static inline const Color EnoughColor = CountColors::Enough;

    ToolUpgradeRequirementViewModel(
        const SettingsModel& settings, InventoryModel& inventory, const ItemCraftRequirement& craftRequirement);

    [[nodiscard]] const IReactiveProperty<std::string>& Count() const { return _count; }
    [[nodiscard]] const Asset<Sprite>& Icon() const { return _icon; }
    [[nodiscard]] const IReactiveProperty<Color>& CountColor() const { return _countColor; }

private:
    void Update();

    // Const, because it is used only for lookups; the constructor subscribes through its own
    // non-const parameter. The inventory must outlive this object.
    const InventoryModel& _inventoryModel;
    // A copy, so the row doesn't depend on the lifetime of the settings it came from.
    ItemCraftRequirement _craftRequirement;
    Asset<Sprite> _icon;
    ReactiveProperty<std::string> _count;
    ReactiveProperty<Color> _countColor;
};

class ToolUpgradeRequirementView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ToolUpgradeRequirementViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Text> _countLabel;
    Handle<Image> _itemIcon;
    Ref<ToolUpgradeRequirementViewModel> _viewModel;
};

}
