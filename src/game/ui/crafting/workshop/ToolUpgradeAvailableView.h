/*
 * Pairs a view model that is fixed once constructed with the component that draws it. The view
 * model owns the row view models and disposes them with itself; changes in the inventory reach the
 * screen through those rows. Another tool therefore needs a new view model, not an update of this
 * one.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/workshop/ToolUpgradeRequirementView.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// The next tool and what it costs when the upgrade starts; what the claim takes is not shown.
class ToolUpgradeAvailableViewModel final : public ViewModel {
public:
    // The inventory is taken as non-const because the rows subscribe to its change event; it is
    // not kept here.
    ToolUpgradeAvailableViewModel(InventoryModel& inventory, const SettingsModel& settings, ItemId toolToCraft);

    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] const Asset<Sprite>& ToolIcon() const { return _toolIcon; }
    [[nodiscard]] const std::vector<Ref<ToolUpgradeRequirementViewModel>>& RequirementsViewModels() const
    {
        return _requirementsViewModels;
    }

    void Dispose() override;

private:
    std::string _title;
    Asset<Sprite> _toolIcon;
    // Kept in the recipe's order; empty when the tool has no recipe or its inputs are all spent on
    // claim.
    std::vector<Ref<ToolUpgradeRequirementViewModel>> _requirementsViewModels;
};

class ToolUpgradeAvailableView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<ToolUpgradeAvailableViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Text> _titleLabel;
    Handle<Image> _toolIcon;
    ViewRows<ToolUpgradeRequirementView> _requirementViews;
};

}
